#pragma once

#include <string>
#include <utility>

namespace test {

/// A map of 2 by 2 tiles of 40 pixels, whose tile set "../sets/tiles.tsx" is a sheet of two tiles.
inline std::string mapWith(const std::string& layers)
{
    return R"(<map orientation="orthogonal" width="2" height="2" tilewidth="40" tileheight="40">
        <tileset firstgid="1" source="../sets/tiles.tsx"/>)" +
           layers + "</map>";
}

inline std::string layerWith(const std::string& attributes, const std::string& data)
{
    return "<layer name='ground'><data " + attributes + ">" + data + "</data></layer>";
}

inline const std::string kTileset =
    R"(<tileset tilewidth="40" tileheight="40"><image source="tiles.png" width="80" height="40"/></tileset>)";

/// Each gives the tiles 1, 2, none, and 1 flipped across.
inline const std::pair<const char*, const char*> kEncodings[] = {
    {"encoding='csv'", "\n1,2,\n0,2147483649\n"},
    {"encoding='base64'", "AQAAAAIAAAAAAAAAAQAAgA=="},
    {"encoding='base64' compression='zlib'", "\n  eJxjZGBgYGKAAEYGhgYAALwAhQ==\n"},
    {"encoding='base64' compression='gzip'", "H4sIAAAAAAACA2NkYGBgYoAARgaGBgAeoOz7EAAAAA=="},
    {"", "<tile gid='1'/><tile gid='2'/><tile/><tile gid='2147483649'/>"},
};

} // namespace test
