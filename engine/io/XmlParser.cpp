/*
 * Parses the text into a pugixml tree, then walks it in document order and reports each node to
 * the visitor. The walk is a loop, not a recursion, so deep nesting costs no stack.
 */
#include "engine/io/XmlParser.h"

#include <pugixml.hpp>

namespace engine {
namespace {

void enter(pugi::xml_node node, XmlVisitor& visitor)
{
    // The parse options drop comments, declarations and processing instructions, so what is not an
    // element is text or CDATA.
    if (node.type() != pugi::node_element)
        return visitor.text(node.value());
    ValueMap attributes;
    for (const pugi::xml_attribute attribute : node.attributes())
        attributes[attribute.name()] = attribute.value();
    visitor.startElement(node.name(), attributes);
}

/// Ends a node and those that end with it, and gives the one that follows.
pugi::xml_node leave(pugi::xml_node node, XmlVisitor& visitor)
{
    // For `<a><b/>x</a>`, leaving b ends b and gives x; leaving x ends a, climbs past the document
    // and gives a null node, which stops the walk.
    for (; node; node = node.parent()) {
        if (node.type() == pugi::node_element)
            visitor.endElement(node.name());
        if (node.next_sibling())
            break;
    }
    return node.next_sibling();
}

} // namespace

bool parseXml(std::string_view utf8, XmlVisitor& visitor)
{
    pugi::xml_document document;
    const bool isWellFormed = document.load_buffer(utf8.data(), utf8.size(),
                                                   pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    // Runs for a malformed text as well. Elements still open at the mistake are in the tree, so
    // each start gets its end.
    for (pugi::xml_node node = document.first_child(); node;) {
        enter(node, visitor);
        node = node.first_child() ? node.first_child() : leave(node, visitor);
    }
    return isWellFormed;
}

} // namespace engine
