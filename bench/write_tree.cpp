// Writes the folder tree of many small tip files that compare-jobs.sh checks:
// COUNT files (default 10,000) of (g), each with tips of its own, 100 to a
// folder, in ten folders of ten: FOLDER/0/0/tipps-00000.lvx ... FOLDER/9/9/.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fixtures.h"

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fputs("usage: quorvel_bench_tree FOLDER [COUNT]\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    const long count = argc == 3 ? std::atol(argv[2]) : 10000;
    for (long n = 0; n < count; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "/%ld/%ld/tipps-%05ld.lvx", n / 1000 % 10, n / 100 % 10, n);
        const std::string path = folder + name;
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
        if (error || !benchfiles::writeFile(path, benchfiles::smallLottoFile(static_cast<std::uint32_t>(n) + 1))) {
            std::fprintf(stderr, "quorvel_bench_tree: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    std::printf("%ld files in %s\n", count, folder.c_str());
    return 0;
}
