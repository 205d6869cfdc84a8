/*
 * Writes an archive of N looks into FOLDER from the command line.
 */
#include <cstdio>
#include <cstdlib>

#include "bench/saved_archive.h"

int main(int argc, char** argv) {
  char* end = nullptr;
  const long looks = argc == 3 ? std::strtol(argv[2], &end, 10) : -1;
  // A nonzero *end means trailing characters, so "12x" is refused.
  if (argc != 3 || !end || *end || looks < 0) {
    std::fprintf(stderr, "usage: dressup_saved_looks FOLDER N\n");
    return 2;
  }
  bench::WriteSavedArchive(argv[1], static_cast<int>(looks));
  return 0;
}
