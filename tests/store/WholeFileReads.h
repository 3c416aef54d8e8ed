// What the store reads of a file from the disc, seen from outside: the store tests link a pread(2) that counts, per
// file, the passes over the whole file. A pass is a read that takes in the greater part of the file up to its end
// (the page cache filling the rest of an image at once), or the first read of a memory-image file's check, which
// reads the lines a part at a time from right after the header (byte 298) on; the page cache reads whole pages, from
// a multiple of 4,096, so a read of single fields is never one. It can also fail a read of a file (FailRead).
#pragma once

#include <string>

// How many such reads of the file at path (relative to the working folder) this process has made so far.
unsigned long WholeFileReads(const std::string& path);
// From now on, the n-th pread(2) of the file at path (relative to the working folder; the first read after this call
// is the 1st) fails with error and reads nothing, as a read of a failing disc does; n 0 lets every read succeed.
void FailRead(const std::string& path, unsigned long n, int error);
