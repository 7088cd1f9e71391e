// Stand-ins for the question module: one that exports ShowQuenlit and leaves
// a mark, and one that exports something else.
#include <cstdio>

#if defined(_WIN32)
#define EXPORT __declspec(dllexport)
#else
#define EXPORT __attribute__((visibility("default")))
#endif

#ifdef WITH_EXPORT
extern "C" EXPORT void ShowQuenlit(void* window, const char* programDir) {
    char path[4096];
    std::snprintf(path, sizeof path, "%s/module-called.txt", programDir);
    if (FILE* f = std::fopen(path, "w")) {
        std::fprintf(f, "%s", window ? "window" : "none");
        std::fclose(f);
    }
}
#else
extern "C" EXPORT int SomethingElse() {
    return 42;
}
#endif
