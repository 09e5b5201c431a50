/*
 * Makes a uniquely named folder in the system's temporary directory.
 */
#include "playtest/temp_dir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace velmora {

TempDir::TempDir() {
    std::string name = std::filesystem::temp_directory_path() / "velmora-XXXXXX";
    // `mkdtemp` overwrites the X's in `name` with the final name.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make the folder " + name);
    path_ = name;
}

TempDir::~TempDir() {
    // Collects errors that would otherwise throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace velmora
