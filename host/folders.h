// Folders and files of the player's own (saved game, settings, pictures), and
// the two ways every file of the program is read and replaced.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace zalt::host {

// Makes every folder of an absolute path that is missing, the last one
// included; the path is changed while it works and given back as it was.
bool makeFolders(char* path);

// Opens the folder the game keeps its own files in (the last name of the
// absolute path; the folders above it are made when missing, and it is made
// with the mode when missing). A folder that is a link, belongs to another
// user or can be written by others is not used: -1, and one line naming it
// and why goes to warnings (when not null). Else the folder's descriptor, for
// replaceFileIn; the caller closes it.
int openOwnFolder(char* path, unsigned mode, std::FILE* warnings);

// The same check for a folder that is only looked into: true when it is
// missing or would be used.
bool isOwnFolderOrMissing(const char* path, std::FILE* warnings);

// The one reader of the program: up to count bytes of a plain file, the
// number read, or -1. Opening never waits (a pipe, a device, a directory is a
// file that cannot be read), so no file can stall the game.
long readPlainFile(const char* path, void* dest, std::size_t count);
// Whether the path is a plain file that its permissions keep from us: such a
// file is out of reach, not damaged.
bool isUnreadablePlainFile(const char* path);

// The one writer: replaces the file name (relative to the folder, or to the
// current directory for AT_FDCWD) with count bytes, through a new file beside
// it under a name nobody else uses (made with O_EXCL and O_NOFOLLOW, so a
// planted file or link is never opened), flushed to the disk and renamed into
// place: 0, or -1 with the old file untouched.
int replaceFileIn(int folder, const char* name, const void* src, std::size_t count);

// Moves the file aside (in the same folder) to its name, the suffix, the date
// and time, and -2 .. -9 when that is taken, never over another file; of the
// copies so kept, only the newest `most` stay. 0, or -1 if it was not moved.
int keepDatedCopy(int folder, const char* name, const char* suffix, int most);

}  // namespace zalt::host
