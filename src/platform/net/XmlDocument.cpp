/*
 * Reads XML text into a libxml2 tree and hands out XmlNode views of it. LoadXml must succeed
 * before a search can find anything, and the nodes point into the tree that document_ owns, so
 * loading again or destroying the document leaves them dangling.
 */
#include "platform/net/XmlDocument.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

namespace qv {

namespace {
std::string Text(const xmlChar* text) { return text != nullptr ? reinterpret_cast<const char*>(text) : ""; }

// Searches depth first, a node before its children and those before its later siblings: in
// <r><a><x/></a><x/></r> the x inside a is found.
xmlNode* FindElement(xmlNode* node, std::string_view name) {
    for (; node != nullptr; node = node->next) {
        if (node->type == XML_ELEMENT_NODE && Text(node->name) == name) return node;
        if (xmlNode* inside = FindElement(node->children, name)) return inside;
    }
    return nullptr;
}
}  // namespace

std::string XmlNode::Name() const {
    if (node_ == nullptr) return {};
    return node_->type == XML_TEXT_NODE ? "#text" : Text(node_->name);
}

std::string XmlNode::Value() const {
    if (node_ == nullptr || (node_->type != XML_TEXT_NODE && node_->type != XML_CDATA_SECTION_NODE)) return {};
    return Text(node_->content);
}

XmlNode XmlNode::FirstChild() const { return XmlNode(node_ != nullptr ? node_->children : nullptr); }

std::vector<XmlNode> XmlNode::ChildNodes() const {
    std::vector<XmlNode> nodes;
    if (node_ == nullptr) return nodes;
    for (xmlNode* child = node_->children; child != nullptr; child = child->next) nodes.emplace_back(child);
    return nodes;
}

void XmlDocument::Free::operator()(_xmlDoc* document) const { xmlFreeDoc(document); }

XmlDocument::XmlDocument() = default;
XmlDocument::~XmlDocument() = default;

bool XmlDocument::LoadXml(std::string_view text) {
    // The old tree goes before any check, so a failed load leaves the document empty.
    document_.reset();
    if (text.size() > kMaxTextBytes) return false;
    constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NOBLANKS;
    // The size check above also keeps the length within int.
    document_.reset(xmlReadMemory(text.data(), static_cast<int>(text.size()), "reply.xml", nullptr, kOptions));
    return document_ != nullptr;
}

XmlNode XmlDocument::FirstElementByTagName(std::string_view name) const {
    if (document_ == nullptr) return XmlNode();
    return XmlNode(FindElement(xmlDocGetRootElement(document_.get()), name));
}

}  // namespace qv
