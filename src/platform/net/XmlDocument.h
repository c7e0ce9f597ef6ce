#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// libxml2's own names, declared here so its headers stay out of ours.
struct _xmlDoc;   // NOLINT(bugprone-reserved-identifier)
struct _xmlNode;  // NOLINT(bugprone-reserved-identifier)

namespace qv {

// A node of a read XML document; empty (false) when there is no such node. Valid while its document lives.
class XmlNode {
public:
    XmlNode() = default;
    explicit XmlNode(_xmlNode* node) : node_(node) {}

    explicit operator bool() const { return node_ != nullptr; }
    // The element name; "#text" for text.
    std::string Name() const;
    // The text of a text node; empty for elements.
    std::string Value() const;
    XmlNode FirstChild() const;
    std::vector<XmlNode> ChildNodes() const;

private:
    _xmlNode* node_ = nullptr;
};

// An XML document read from untrusted text: no network, no external entities, no entity expansion, bounded size.
class XmlDocument {
public:
    static constexpr std::size_t kMaxTextBytes = 1u << 20;

    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // False when the text is no well-formed document (or too long); the document is then empty.
    bool LoadXml(std::string_view text);
    // The first element of that name in document order.
    XmlNode FirstElementByTagName(std::string_view name) const;

private:
    struct Free {
        void operator()(_xmlDoc* document) const;
    };
    std::unique_ptr<_xmlDoc, Free> document_;
};

}  // namespace qv
