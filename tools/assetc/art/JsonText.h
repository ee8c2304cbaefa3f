/*
 * Wraps a RapidJSON writer and its output buffer in one object with chainable calls for strings.
 */
#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>

namespace assetc {

/// RapidJSON's writer with its own buffer.
class JsonText : public rapidjson::Writer<rapidjson::StringBuffer> {
public:
    JsonText()
    {
        // The base class is constructed before `_buffer`, so the buffer can only be attached here.
        Reset(_buffer);
        SetMaxDecimalPlaces(kDecimalPlaces);
    }

    JsonText& key(const std::string& name) { return text(name); }

    JsonText& text(const std::string& value)
    {
        String(value.c_str());
        return *this;
    }

    void numbers(std::initializer_list<double> values)
    {
        StartArray();
        for (const double value : values)
            Double(value);
        EndArray();
    }

    std::string finished() const { return _buffer.GetString(); }

private:
    // Further digits are cut off, not rounded: 0.123456 is written as 0.12345.
    static constexpr int kDecimalPlaces = 5;

    rapidjson::StringBuffer _buffer;
};

} // namespace assetc
