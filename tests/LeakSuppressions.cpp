// Linked into every test executable (and the sanitized game): LeakSanitizer reads the project's suppressions for
// leaks inside system libraries (tests/lsan.supp) however the test is started — make test,
// ctest, or the executable itself. Options given in LSAN_OPTIONS still apply on top.
extern "C" const char* __lsan_default_options();
extern "C" const char* __lsan_default_options() { return "suppressions=" DENTIST_SOURCE_DIR "/tests/lsan.supp"; }
