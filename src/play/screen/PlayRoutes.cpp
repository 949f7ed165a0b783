/*
 * Keeps one shared set of routes, built empty on first use.
 */
#include "play/screen/PlayRoutes.h"

namespace pixtarn {

PlayRoutes& PlayRoutes::current() {
    static PlayRoutes routes;
    return routes;
}

}  // namespace pixtarn
