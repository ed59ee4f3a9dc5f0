#pragma once
// Whole-file writes that never leave a half-written file behind, and the companions
// the save code needs around them: reading a file back, keeping a damaged one aside,
// clearing what an interrupted write left, and holding every write in a folder while
// its store cannot be saved.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Writes bytes to a temporary file in the same folder, flushes it to disk, renames it
// over `file` and syncs the folder, so `file` is always the old content or the new,
// whole. On failure the temporary file is removed, one error line is logged and the
// old file is left as it was.
bool WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes);

// The whole content of a regular file, or nullopt when it is missing, not a regular
// file, larger than maxBytes or cannot be read. Logs nothing: the caller knows what
// a failure means.
std::optional<std::string> ReadFile(const std::filesystem::path& file, std::size_t maxBytes = 64u << 20);

// Renames `file` to "<name>.<why>-<unix time>" in the same folder, adding ".1", ".2"...
// when that name is taken, so an earlier kept file is never overwritten. Returns the
// new path, or nullopt when the file could not be renamed. Logs nothing: the caller
// writes the one line that says what was wrong with the file.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, const char* why);

// Removes the temporary files that an interrupted WriteFileAtomic left in `folder`
// (".<name>.tmp-<pid>-<n>", regular files whose writing process is gone). Nothing else
// is touched. Returns the names removed.
std::vector<std::string> RemoveStaleTemporaries(const std::filesystem::path& folder);

// While writes are held for a folder, WriteFileAtomic and MoveAside refuse every file
// in it (false, nothing on disk changes): the preference store there cannot be saved,
// and a save file written now could overwrite the player's game with values the store
// does not hold. A refused write is remembered (the last bytes per file); releasing
// with `flush` writes those, in the order they were first refused, else forgets them.
void HoldWrites(const std::filesystem::path& folder);
void ReleaseWrites(bool flush);
bool WritesHeld();
// How many files were refused since writes were held.
std::size_t RefusedWrites();

}  // namespace engine
