// Sanitizer settings for every test executable, compiled in so that they hold
// however the test is started (ctest, test discovery, by hand). The runtimes
// call these hooks when present; in a build without sanitizers nothing does.
#define BV_SANITIZER_HOOK extern "C" __attribute__((used, visibility("default")))

BV_SANITIZER_HOOK const char* __asan_default_options() {
    return "detect_leaks=1:detect_stack_use_after_return=1";
}

BV_SANITIZER_HOOK const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

BV_SANITIZER_HOOK const char* __tsan_default_options() {
    return "halt_on_error=1:second_deadlock_stack=1";
}

// Process-lifetime caches of system libraries the game does not own (font
// configuration, Qt's platform plugins, D-Bus) are not leaks of ours.
BV_SANITIZER_HOOK const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libQt6Gui\n"
           "leak:libQt6Core\n"
           "leak:libQt6Widgets\n"
           "leak:libdbus\n";
}
