// A private temporary folder per test, removed with everything in it afterwards, and small
// helpers to read and write whole files as bytes.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Gives a test its own directory under the system temporary path, and plain functions that move
// whole files in and out of strings. The constructor creates the directory, Bestand turns a bare
// name into a path inside it, and the destructor deletes the tree, so such a path is of use only
// while the object lives.
class TijdelijkeMap {
public:
    TijdelijkeMap() {
        std::string sjabloon =
            (std::filesystem::temp_directory_path() / "zelk-test-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, so sjabloon holds the real folder name afterwards.
        if (::mkdtemp(sjabloon.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary folder");
        m_pad = sjabloon;
    }
    ~TijdelijkeMap() {
        std::error_code fout;
        // Owner rights that a test took away come back first, as remove_all could fail without
        // them; errors go into fout because a destructor must not throw.
        std::filesystem::permissions(m_pad, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, fout);
        std::filesystem::remove_all(m_pad, fout);
    }
    TijdelijkeMap(const TijdelijkeMap&) = delete;
    TijdelijkeMap& operator=(const TijdelijkeMap&) = delete;

    const std::filesystem::path& Pad() const { return m_pad; }
    std::string Bestand(const std::string& naam) const { return (m_pad / naam).string(); }

private:
    std::filesystem::path m_pad;
};

inline std::string LeesBytes(const std::string& bestand) {
    std::ifstream in(bestand, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void SchrijfBytes(const std::string& bestand, const std::string& bytes) {
    std::ofstream uit(bestand, std::ios::binary | std::ios::trunc);
    uit << bytes;
}

// Test data kept with the sources (tests/data/persistence).
inline std::string Testdata(const std::string& naam) {
    return std::string(ZELK_TESTDATA_DIR) + "/persistence/" + naam;
}
