#pragma once
#include <QString>

// True when a normal file exists under `path`: folders and hidden files do not count;
// "*" and "?" in the file name match as in a directory listing.
bool FileExists(const QString& path);
