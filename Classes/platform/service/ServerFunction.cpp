// The service client's transport and set-up. ServerRequests.cpp has the requests.
#include "platform/service/ServerFunction.h"

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "platform/service/ReplyJson.h"
#include "platform/service/Time.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

using namespace engine;

namespace cc {
namespace {

constexpr int kConnectTimeoutSeconds = 5;

// The status stands in when the response has no error text: 404 gives "HTTP status 404".
std::string errorOf(const HttpResponse& response)
{
    return response.error.empty() ? format("HTTP status %d", response.status) : response.error;
}

// Decodes the downloaded bytes in place and stores the picture with `url` as its key. Null when
// the bytes are not a picture that can be decoded.
Texture2D* cacheTexture(const std::string& url, const std::string& file)
{
    std::optional<Image> image = Image::decode({reinterpret_cast<const uint8_t*>(file.data()), file.size()}, url);
    return image ? TextureCache::getInstance().addImage(std::move(*image), url) : nullptr;
}

} // namespace

ServerFunction::ServerFunction()
{
    if (!servers.serviceHost.empty())
        _baseAddress = "http://" + servers.serviceHost + ":8080/";
    // Passes false because the player's id and name are still empty here; registering has to wait
    // for initConfig.
    getCountryCode(&_countryCode, false);
}

void ServerFunction::initConfig(std::string appid, std::string uid, std::string nickname, std::string version,
                                LanguageID language, std::string baseAddress, bool registerNow)
{
    // These are stored before registerPlayer can run below, because its request is built at once
    // from the address, the app id, the uid and the nickname.
    _appid = std::move(appid);
    _uid = std::move(uid);
    _nickname = std::move(nickname);
    _version = std::move(version);
    _language = language;
    _baseAddress = std::move(baseAddress);

    getCountryCode(&_countryCode, true);
    if (registerNow && !_countryCode.empty() && !_registered)
        registerPlayer();
    else if (registerNow)
        getCountryCode(&_countryCode, true);
    log("ServerFunction__ appid:%s uid:%s nickName:%s version:%s languangeID:%d countryCode:%s", _appid.c_str(),
        _uid.c_str(), _nickname.c_str(), _version.c_str(), _language, _countryCode.c_str());
    // Opens guardedRequest, which drops its requests until this is set.
    _configured = true;
}

void ServerFunction::sendPostRequest(std::string url, const char* data, int length, std::string tag,
                                     ResponseCallback callback)
{
    // The bytes are copied into the request, so the caller may free `data` on return. Null data or
    // a length of 0 or less sends an empty body.
    HttpClient::getInstance().send({HttpRequest::Method::Post, std::move(url),
                                    data && length > 0 ? std::string(data, size_t(length)) : std::string(),
                                    std::move(tag), kConnectTimeoutSeconds, std::move(callback)});
}

void ServerFunction::sendGetRequest(std::string url, std::string tag, ResponseCallback callback)
{
    HttpClient::getInstance().send(
        {HttpRequest::Method::Get, std::move(url), {}, std::move(tag), kConnectTimeoutSeconds, std::move(callback)});
}

// A failed lookup, or a reply whose countryCode is not a string, leaves `*out` as it was, so the
// client's own code stays "WW" until a lookup succeeds.
void ServerFunction::getCountryCode(std::string* out, bool registerAfter)
{
    const auto onResponse = [=, this](const HttpResponse& response) {
        rapidjson::Document document;
        if (response.status == 0)
            log("getCountryCode failed ,no Response");
        else if (!response.succeeded())
            log("getCountryCode failed : %s", errorOf(response).c_str());
        else if (const ReplyJson code = ReplyJson::parse(document, response.body)["countryCode"];
                 out && code.isString())
            *out = code.string();
        // Runs whether or not the lookup worked, and after `*out` is written, so that a
        // registration which follows a lookup into _countryCode carries the new code.
        if (registerAfter)
            registerPlayer();
    };
    // The handler captures `this`, hence the tie to _lifetime.
    sendGetRequest(servers.geolocationUrl, "getCountryCode", guarded(_lifetime, onResponse));
}

void ServerFunction::cacheImage(std::string url, std::function<void(Texture2D*)> callback)
{
    // `url` is copied for both arguments. Moving it into the first could leave the capture empty,
    // as the order in which arguments are evaluated is not fixed.
    sendGetRequest(url, "", [url, callback = std::move(callback)](const HttpResponse& response) {
        if (!response.succeeded())
            log("Error buffer: %s", errorOf(response).c_str());
        // A failed request and a body that does not decode both end as null here.
        Texture2D* texture = response.succeeded() ? cacheTexture(url, response.body) : nullptr;
        if (callback)
            callback(texture);
    });
}

// The period is taken from the clock at the call. %02d pads to at least two digits: year 2025 and
// month 3 give {"month":"202503"}, and a day value of 4 gives {"day":"202505"}. AllTime and
// unknown types take the default.
std::string ServerFunction::getExData(LeaderBoradType type)
{
    const Time now = Time::now();
    switch (type) {
    case LeaderBoradType::Month:
        return format(R"({"month":"%d%02d"})", now.year, now.month);
    case LeaderBoradType::Week:
        return format(R"({"week":"%d%02d"})", now.year, now.toWeek());
    case LeaderBoradType::Day:
        return format(R"({"day":"%d%02d"})", now.year, now.day + 1); // as the server counts
    default:
        return R"({"allrak":"allrak"})";
    }
}

std::string ServerFunction::address(const char* path) const
{
    return _baseAddress.empty() ? "" : _baseAddress + path;
}

std::string ServerFunction::appQuery() const
{
    return "?appid=" + escapeFormValue(_appid);
}

void ServerFunction::post(std::string url, const std::string& body, const char* tag, ResponseCallback callback)
{
    sendPostRequest(std::move(url), body.data(), int(body.size()), tag, std::move(callback));
}

void ServerFunction::request(const char* path, const Fields& fields, const char* tag, ResponseCallback callback)
{
    post(address(path) + appQuery(), formBody(fields), tag, std::move(callback));
}

// The check is made at the moment of the call. Nothing is queued to be sent once initConfig has
// run.
void ServerFunction::guardedRequest(const char* path, const Fields& fields, const char* tag, ResponseCallback callback)
{
    if (_configured)
        request(path, fields, tag, std::move(callback));
}

// Only the values are escaped, so the names must be plain text. {"uid", "7"} and {"tag", "a b"}
// become uid=7 and tag= with an escaped value, joined by "&"; no fields give an empty body.
std::string ServerFunction::formBody(const Fields& fields)
{
    std::string body;
    for (const auto& [name, value] : fields)
        body += (body.empty() ? "" : "&") + std::string(name) + "=" + escapeFormValue(value);
    return body;
}

std::string ServerFunction::playerInfo(bool withExtraData) const
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    const auto write = [&](const std::string& text) { writer.String(text.data(), rapidjson::SizeType(text.size())); };
    writer.StartObject();
    // Names and values alternate, as the writer takes strings within an object by turns as key and
    // value.
    for (const std::string& text : {std::string("countryCode"), _countryCode, std::string("nick"), _nickname})
        write(text);
    if (withExtraData) {
        write("extraData");
        rapidjson::Document document;
        // Extra data that parses is embedded as JSON, so {"a":1} stays an object, while the bare
        // word abc is written as the string "abc". Empty extra data becomes null, since the key
        // already written needs a value.
        if (ReplyJson::parse(document, _extraData.empty() ? "null" : _extraData))
            document.Accept(writer);
        else
            write(_extraData);
    }
    writer.EndObject();
    return buffer.GetString();
}

// Stores the latest outcome, so after a failure postRankScore and postUserDefaultData register
// again before they send.
void ServerFunction::registerPlayer()
{
    registerUserInfo(guarded(_lifetime, [this](bool succeeded, const std::string&) { _registered = succeeded; }));
}

} // namespace cc
