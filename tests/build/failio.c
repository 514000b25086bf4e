/* Loaded before the C library into a program under test (LD_PRELOAD): the
 * flush to the disk (fsync) or the close of a file whose name holds the text
 * of FAILIO_NAME fails with EIO, as on a disk that fails, as FAILIO_CALL
 * says ("fsync" or "close"). A failed close has closed the descriptor all
 * the same, as the system's does; a failed fsync has flushed nothing.
 * Every other call goes on to the C library. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* Whether the call named fails for the descriptor fd. */
static int fails(const char *call, int fd)
{
    const char *which = getenv("FAILIO_CALL"), *name = getenv("FAILIO_NAME");
    if (!which || strcmp(which, call) != 0 || !name || !*name)
        return 0;
    char link[64], path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0)
        return 0;
    path[n] = '\0';
    const char *base = strrchr(path, '/');
    return strstr(base ? base + 1 : path, name) != NULL;
}

int fsync(int fd)
{
    if (fails("fsync", fd)) {
        errno = EIO;
        return -1;
    }
    int (*real)(int) = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    return real ? real(fd) : -1;
}

int close(int fd)
{
    const int fail = fails("close", fd);
    int (*real)(int) = (int (*)(int))dlsym(RTLD_NEXT, "close");
    const int rc = real ? real(fd) : -1;
    if (fail) {
        errno = EIO;
        return -1;
    }
    return rc;
}
