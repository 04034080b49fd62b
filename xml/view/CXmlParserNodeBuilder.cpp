/*
 * Turns tokens into arena nodes, gathering children on one stack shared by all open elements. Each
 * element remembers where its part of the stack begins; close() moves that part into an array and
 * cuts the stack back, so a child must be closed before its parent adopts it. References leave a
 * null slot and a note, and followReferences() must replace them before the tree is read.
 */
#include "CXmlParserNodeBuilder.h"

#include <algorithm>
#include <functional>

#include "xml/view/DocumentArena.h"
#include "xml/view/XmlReference.h"

namespace xml::view {

CXmlParserNodeBuilder::CXmlParserNodeBuilder(CDocumentArena& arena,
                                             xml::CXmlTokenizer<const char*>& tokenizer)
    : arena_(arena),
      names_(arena),
      texts_(arena, tokenizer.textBuffer()),
      referName_(names_.intern("refer")) {
    // Room for usual documents at once, rather than growing through several sizes.
    attributes_.reserve(16);
    children_.reserve(64);
}

CXmlParserNodeBuilder::Element CXmlParserNodeBuilder::open(xml::CXmlTokenizer<const char*>& tokenizer,
                                                           std::uint32_t depth) {
    Element element;
    element.row = tokenizer.tokenRow();
    element.column = tokenizer.tokenColumn();
    element.nameKey = CNameTable::keyOf(tokenizer.tokenName());
    element.node = arena_.make<CXmlParserNode>(arena_, names_.intern(tokenizer.tokenName(), element.nameKey));
    element.firstChild = children_.size();
    // A root named so is an ordinary element.
    element.isRefer = depth > 1 && element.node->name().sameRecord(referName_);
    // Counted from open() to close(), so that adopt() can tell when a reference lies inside
    // another one.
    if (element.isRefer)
        ++openRefers_;

    attributes_.clear();
    // Each value is kept before the next attribute is asked for, because texts_ works on the
    // tokenizer's own buffer.
    while (tokenizer.nextAttribute())
        attributes_.push_back({names_.intern(tokenizer.attributeName()), texts_.keep()});
    if (!attributes_.empty()) {
        const std::uint32_t count = static_cast<std::uint32_t>(attributes_.size());
        CXmlParserNode::Attribute* attributes = arena_.makeArray<CXmlParserNode::Attribute>(count);
        std::copy(attributes_.begin(), attributes_.end(), attributes);
        element.node->setAttributes(attributes, count);
    }
    return element;
}

void CXmlParserNodeBuilder::text(Element& parent, const xml::CXmlTokenizer<const char*>&) {
    // Only a text ahead of any child counts: in <a>x<b/>y</a> the element a gets x, and y is
    // dropped.
    if (!parent.anyChild) {
        parent.node->setText(texts_.keep());
        parent.ownText = true;
    }
    parent.anyChild = true;
}

void CXmlParserNodeBuilder::adopt(Element& parent, const Element& child) {
    parent.anyChild = true;
    if (!child.isRefer) {
        children_.push_back(child.node);
        return;
    }
    // The child itself is closed by now, so the count covers only the elements around it.
    if (openRefers_ != 0)
        return;  // inside another reference, which takes nothing of its own children
    // Counted from the parent's own start on the stack, which makes it the index in the array that
    // close() will build. The null pushed below holds that place.
    const std::uint32_t slot = static_cast<std::uint32_t>(children_.size() - parent.firstChild);
    references_.push_back({parent.node, slot, child.node, child.row, child.column, !parent.ownText, nullptr});
    children_.push_back(nullptr);
}

void CXmlParserNodeBuilder::close(Element& element) {
    if (element.isRefer)
        --openRefers_;
    // What lies above firstChild is this element's alone, as its children have cut their own parts
    // off already. With firstChild 3 and six entries, three are copied and the stack goes back to
    // 3.
    const std::size_t count = children_.size() - element.firstChild;
    if (count == 0)
        return;
    CXmlParserNode** children = arena_.makeArray<CXmlParserNode*>(count);
    std::copy(children_.begin() + static_cast<std::ptrdiff_t>(element.firstChild), children_.end(), children);
    element.node->setChildren(children, static_cast<std::uint32_t>(count));
    children_.resize(element.firstChild);
}

void CXmlParserNodeBuilder::followReferences(const CXmlReference& reference) {
    if (references_.empty())
        return;
    // An element without text of its own takes that of its target. With several references in it
    // each sets the text in turn, so the last one's stays.
    for (NotedReference& noted : references_) {
        noted.target = &reference.follow(*noted.refer, noted.row, noted.column);
        if (noted.takeText)
            noted.node->setText(noted.target->text());
    }
    // Each element's references go in together, in the order they stand in it.
    std::sort(references_.begin(), references_.end(), [](const NotedReference& a, const NotedReference& b) {
        // std::less orders pointers to unrelated objects reliably, which a plain < does not
        // promise. Which node comes first is of no matter, as long as entries of the same node end
        // up side by side.
        return a.node != b.node ? std::less<>()(a.node, b.node) : a.slot < b.slot;
    });
    for (auto first = references_.begin(); first != references_.end();) {
        auto last = std::find_if(first, references_.end(),
                                 [&](const NotedReference& noted) { return noted.node != first->node; });
        spliceReferences(&*first, &*first + (last - first));
        first = last;
    }
}

// Gives the element of [first, last) its children anew, each reference replaced by copies of
// the children of its target.
void CXmlParserNodeBuilder::spliceReferences(const NotedReference* first, const NotedReference* last) {
    CXmlParserNode& node = *first->node;
    // The old children less the null slots, plus what the targets bring. Four children, two of
    // them references to targets with 3 and 0 children, give 4 - 2 + 3 = 5.
    std::size_t count = node.childCount() - static_cast<std::size_t>(last - first);
    for (const NotedReference* noted = first; noted != last; ++noted)
        count += noted->target->childCount();
    CXmlParserNode** children = arena_.makeArray<CXmlParserNode*>(count);
    std::size_t filled = 0;
    const NotedReference* noted = first;
    for (std::size_t i = 0; i < node.childCount(); ++i) {
        // The slots are in ascending order, so one pass is enough. The test for `last` comes first
        // because `noted` must not be read once it has reached the end.
        if (noted == last || i != noted->slot) {
            children[filled++] = node.children()[i];
            continue;
        }
        // Every reference gets copies of its own, so two references to one target share no nodes.
        // A target without children simply makes the slot disappear.
        for (std::size_t j = 0; j < noted->target->childCount(); ++j)
            children[filled++] = noted->target->child(j).copyInto(arena_);
        ++noted;
    }
    node.setChildren(children, static_cast<std::uint32_t>(count));
}

}  // namespace xml::view
