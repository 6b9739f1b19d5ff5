// Included first into every C++ file of the browser build (see cmake/Web.cmake).
#pragma once
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

// The browser's C library has no renameat2. Its file system belongs to this page alone,
// so "look, then rename" is as good as a no-replace rename there.
#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
#endif
static inline int renameat2(int olddirfd, const char* oldpath, int newdirfd, const char* newpath, unsigned int flags) {
    if (flags & ~static_cast<unsigned int>(RENAME_NOREPLACE)) {
        errno = EINVAL;
        return -1;
    }
    if (flags & RENAME_NOREPLACE) {
        struct stat st;
        if (fstatat(newdirfd, newpath, &st, AT_SYMLINK_NOFOLLOW) == 0) {
            errno = EEXIST;
            return -1;
        }
        if (errno != ENOENT) return -1;
    }
    return renameat(olddirfd, oldpath, newdirfd, newpath);
}
