// What the store reads of a file from the disc, seen from outside: the store tests link a pread(2) that counts, per
// file, the reads that take in the greater part of the file up to its end. A memory-image file's page cache reads
// the header page first and the rest of the image with one such read when the whole image is read and checked; a
// read of single fields never is one.
#pragma once

#include <string>

// How many such reads of the file at path (relative to the working folder) this process has made so far.
unsigned long WholeFileReads(const std::string& path);
