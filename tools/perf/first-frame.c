// Loaded into the game with LD_PRELOAD by first-frame.sh: at the first frame shown it prints the
// milliseconds since $FIRST_FRAME_T0_NS (CLOCK_REALTIME at launch) and the CPU time the process
// has used by then, and ends the process.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

void SDL_RenderPresent(void* renderer) {
    void (*present)(void*) = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    present(renderer);
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    struct rusage used;
    getrusage(RUSAGE_SELF, &used);
    const double cpu = (used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1e3 +
                       (used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e3;
    const char* t0 = getenv("FIRST_FRAME_T0_NS");
    const long long start = t0 != NULL ? atoll(t0) : 0;
    fprintf(stderr, "first frame %.1f ms cpu %.1f ms\n",
            ((long long)now.tv_sec * 1000000000LL + now.tv_nsec - start) / 1e6, cpu);
    _exit(0);
}
