#pragma once

#include "engine/java/Java.h"

#include <functional>
#include <map>

namespace engine::java {

/// Answers calls from a table of C++ functions, where there is no Java machine.
class TableBackend : public Backend {
public:
    using Method = std::function<Value(const Call&)>;

    /// Serves every overload of the name, and replaces an earlier definition.
    void define(const std::string& classPath, const std::string& name, Method method)
    {
        _methods[{classPath, name}] = std::move(method);
    }
    void defineConstant(const std::string& classPath, const std::string& name, const Value& result)
    {
        define(classPath, name, [result](const Call&) { return result; });
    }

    std::optional<Value> call(const Call& call) override
    {
        if (onCall)
            onCall(call);
        const auto found = _methods.find({call.classPath, call.method});
        return found == _methods.end() ? std::nullopt : std::optional(found->second(call));
    }

    /// Sees every call, of a defined method or not.
    std::function<void(const Call&)> onCall;

private:
    std::map<std::pair<std::string, std::string>, Method> _methods;
};

} // namespace engine::java
