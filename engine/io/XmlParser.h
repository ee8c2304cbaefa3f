#pragma once

#include "engine/core/Value.h"

namespace engine {

/// Is told the parts of an XML text in their order.
class XmlVisitor {
public:
    virtual ~XmlVisitor() = default;

    /// The attributes' values are strings.
    virtual void startElement(const std::string& name, const ValueMap& attributes) = 0;
    virtual void endElement(const std::string& name) = 0;
    /// White space between tags is text too.
    virtual void text(const std::string& text) = 0;
};

/// False for a malformed text, of which the visitor is still told what came before the mistake.
bool parseXml(std::string_view utf8, XmlVisitor& visitor);

} // namespace engine
