#include "persistence/ZelfdeBestand.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The absolute path with the links of its existing part resolved and the rest normalised.
fs::path Opgelost(const std::string& pad, std::error_code& fout) {
    const fs::path absoluut = fs::absolute(pad, fout);
    if (fout)
        return {};
    return fs::weakly_canonical(absoluut, fout).lexically_normal();
}

} // namespace

bool IsZelfdeBestand(const std::string& doel, const std::string& bestand) {
    if (doel.empty() || bestand.empty())
        return false;
    std::error_code fout;
    if (fs::equivalent(doel, bestand, fout))
        return true;
    // A path that does not resolve ("map/../p.zlk" without "map") still names the file once
    // its "." and ".." parts are taken away.
    const fs::path a = Opgelost(doel, fout);
    if (fout)
        return false;
    const fs::path b = Opgelost(bestand, fout);
    return !fout && a == b;
}
