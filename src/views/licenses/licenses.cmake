# Generates the LicenseDatabase from the copyright files of the Debian packages that the applications link or embed.

set(licensed_packages
    "curl=libcurl4-openssl-dev" "GNU libmicrohttpd=libmicrohttpd-dev" "ENet=libenet-dev" "FFmpeg=libavcodec-dev"
    "fmt=libfmt-dev" "FreeType=libfreetype-dev" "GLM=libglm-dev" "Inter=fonts-inter"
    "JSON for Modern C++=nlohmann-json3-dev" "libglvnd=libegl-dev" "libjpeg-turbo=libjpeg62-turbo-dev"
    "libzip=libzip-dev" "Material Icons=fonts-material-design-icons-iconfont" "OpenAL Soft=libopenal-dev"
    "OpenSSL=libssl-dev" "Qt=qt6-base-dev" "Qt Quick=qt6-declarative-dev" "stb=libstb-dev" "zlib=zlib1g-dev")

# A copyright file only points to the most common licences, so their texts are appended to it.
function(read_license package result)
    set(file /usr/share/doc/${package}/copyright)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "${file} is missing: the applications must show that licence")
    endif()
    file(READ ${file} text)
    string(REGEX MATCHALL "/usr/share/common-licenses/[A-Za-z0-9.-]*[A-Za-z0-9]" common_licenses "${text}")
    list(REMOVE_DUPLICATES common_licenses)
    foreach(common IN LISTS common_licenses)
        if(EXISTS ${common})
            file(READ ${common} common_text)
            string(APPEND text "\n\n${common}\n\n${common_text}")
        endif()
    endforeach()
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

set(entries "")
foreach(entry IN LISTS licensed_packages)
    string(REGEX MATCH "(.*)=(.*)" entry "${entry}")
    set(name "${CMAKE_MATCH_1}")
    read_license(${CMAKE_MATCH_2} text)
    string(APPEND entries "{\"${name}\"sv, R\"license(${text})license\"sv},\n")
endforeach()

configure_file(${CMAKE_CURRENT_LIST_DIR}/license_database.cpp.in license_database.cpp @ONLY)
target_sources(views PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/license_database.cpp)
