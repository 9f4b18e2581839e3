/* The floor for the listing benchmark: the least a walk can do. Reads
   every folder of a tree with getdents64 on descriptors opened relative to
   the parent's, uses d_type (fstatat only when unknown), never enters
   links, and writes nothing but the entry count at the end. */
#define _GNU_SOURCE
#include <dirent.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

struct linux_dirent64 {
  uint64_t ino;
  int64_t off;
  unsigned short reclen;
  unsigned char type;
  char name[];
};

static unsigned long long entries;

static void walk(int fd) {
  char buf[1 << 16];
  long n;
  while ((n = syscall(SYS_getdents64, fd, buf, sizeof buf)) > 0) {
    for (long at = 0; at < n;) {
      struct linux_dirent64* d = (struct linux_dirent64*)(buf + at);
      at += d->reclen;
      if (d->name[0] == '.' && (d->name[1] == 0 || (d->name[1] == '.' && d->name[2] == 0))) continue;
      ++entries;
      unsigned char type = d->type;
      if (type == DT_UNKNOWN) {
        struct stat st;
        if (fstatat(fd, d->name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode)) type = DT_DIR;
      }
      if (type != DT_DIR) continue;
      int sub = openat(fd, d->name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (sub >= 0) walk(sub);
    }
  }
  close(fd);
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fputs("usage: listing_floor TREE\n", stderr);
    return 2;
  }
  int fd = open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    perror(argv[1]);
    return 1;
  }
  walk(fd);
  fprintf(stderr, "%llu entries\n", entries);
  return 0;
}
