/* The floor for loading a results file: read it whole and split it into
   line offsets, nothing else. Prints the median wall time of its runs. */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

static int by_value(const void* a, const void* b) {
  double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

/* One load: returns the number of lines, or -1 when the file cannot be read. */
static long load(const char* path) {
  int fd = open(path, O_RDONLY);
  if (fd < 0) return -1;
  struct stat st;
  if (fstat(fd, &st) != 0) { close(fd); return -1; }
  size_t size = (size_t)st.st_size;
  char* data = malloc(size + 1);
  size_t got = 0;
  while (got < size) {
    ssize_t n = read(fd, data + got, size - got);
    if (n <= 0) break;
    got += (size_t)n;
  }
  close(fd);
  size_t cap = 1024, lines = 0;
  size_t* offsets = malloc(cap * sizeof *offsets);
  size_t start = 0;
  for (;;) {
    char* nl = memchr(data + start, '\n', got - start);
    if (!nl) break;
    if (lines == cap) offsets = realloc(offsets, (cap *= 2) * sizeof *offsets);
    offsets[lines++] = start;
    start = (size_t)(nl - data) + 1;
  }
  if (start < got) {
    if (lines == cap) offsets = realloc(offsets, (cap *= 2) * sizeof *offsets);
    offsets[lines++] = start;
  }
  volatile size_t sink = offsets[lines / 2];
  (void)sink;
  free(offsets);
  free(data);
  return (long)lines;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: %s RESULTS_FILE [RUNS]\n", argv[0]);
    return 2;
  }
  int runs = argc > 2 ? atoi(argv[2]) : 9;
  if (runs < 1) runs = 1;
  double* times = malloc((size_t)runs * sizeof *times);
  long lines = 0;
  for (int r = 0; r < runs; ++r) {
    double t = now_ms();
    lines = load(argv[1]);
    times[r] = now_ms() - t;
    if (lines < 0) {
      perror(argv[1]);
      return 1;
    }
  }
  qsort(times, (size_t)runs, sizeof *times, by_value);
  printf("floor_ms %.1f lines %ld runs %d\n", times[runs / 2], lines, runs);
  free(times);
  return 0;
}
