#include "headset/updates/update_errors.h"

#include "engine/text/format.h"
#include "engine/text/type_name.h"

namespace corvane {

std::string DescribeUpdateError(std::string_view heading, const std::exception& error) {
    return Format("{0}\nException: {1}\nMessage: {2}\nInnerException: \nStackTrace: ", heading, TypeName(typeid(error)),
                  error);
}

}  // namespace corvane
