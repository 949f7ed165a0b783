#pragma once

namespace pixtarn {

/// The one object of a type, made on first use and never destroyed. For process-wide state that other threads, or the
/// destructors of other statics, may still reach while the process exits.
template <typename T>
T& immortal() {
    static union Holder {
        Holder() : object() {}
        ~Holder() {}  // NOLINT(modernize-use-equals-default): that would delete it in a union
        T object;
    } holder;
    return holder.object;
}

}  // namespace pixtarn
