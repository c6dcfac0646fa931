// The system's own file error category.
#include "document/fileerror.h"

#include <string>

namespace zeb {
namespace {

class FileErrorCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "zeb-file"; }
    std::string message(int) const override { return "Not a regular file"; }
};

}  // namespace

std::error_code notARegularFile() {
    static const FileErrorCategory category;
    return {1, category};
}

}  // namespace zeb
