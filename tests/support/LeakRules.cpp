// Linked into every sanitized program that draws, to tell LeakSanitizer what the system's libraries keep for good.

extern "C" {

// Fontconfig holds its memory through offsets that the leak search cannot follow; Mesa and D-Bus keep tables.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:_dri.so\nleak:libEGL_mesa.so\nleak:libdbus-1.so\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The sanitizer guesses the size of a loaded driver's thread-local block from its address. Now and then it guesses
// wrong, and the leak search crashes.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// The graphics driver must stay loaded for the rules above to recognise it.
int dlclose(void*) {
    return 0;
}
}
