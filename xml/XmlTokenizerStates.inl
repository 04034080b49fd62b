// The states the tokenizer is in between tokens: shared, stateless objects, one per iterator type
// and encoding, that read the next token or attribute. Part of the one unit that
// XmlTokenizer.cpp compiles.
#pragma once

#include "XmlTokenizer.h"
#include "XmlTokenizerCursor.inl"

namespace xml {

template <class Iterator>
class CXmlTokenizer<Iterator>::CState {
public:
    // Whether the tokenizer is inside a start tag, where attributes come.
    const bool inStartTag;

    constexpr explicit CState(bool startTag = false) : inStartTag(startTag) {}
    virtual ~CState() = default;
    virtual bool next(CXmlTokenizer& tokenizer) const = 0;
    virtual bool nextAttribute(CXmlTokenizer&, bool*) const { return false; }
};

template <class Iterator>
class CXmlTokenizer<Iterator>::CStateEnd final : public CState {
public:
    constexpr CStateEnd() = default;
    bool next(CXmlTokenizer&) const override { return false; }

    static CStateEnd instance;
};

template <class Iterator>
template <class Encoding>
class CXmlTokenizer<Iterator>::CStateContent final : public CState {
public:
    constexpr CStateContent() = default;

    bool next(CXmlTokenizer& tokenizer) const override {
        for (;;) {
            if (tokenizer.atEnd()) {
                tokenizer.setState(&CStateEnd::instance);
                return false;
            }
            tokenizer.markToken();
            if (!tokenizer.atMarkup()) {
                if (tokenizer.skipSpaceBeforeMarkup())
                    continue;  // white space between tags is no token
                tokenizer.readText<Encoding>(tokenizer.text_, L'<', false, true);
                tokenizer.text_.trimEnd();
                if (tokenizer.text_.empty())
                    continue;
                tokenizer.tokenKind_ = TokenKind::Text;
                return true;
            }
            if (tokenizer.takeUsualTag<Encoding>())
                return true;
            tokenizer.getChar<Encoding>();
            const Position afterOpen = tokenizer.here();
            const wchar_t c = tokenizer.getChar<Encoding>();
            if (c == L'/') {
                tokenizer.readEndTag<Encoding>();
                return true;
            }
            if (c == L'!') {
                tokenizer.readComment<Encoding>();
                return true;
            }
            tokenizer.pushBack(c, afterOpen);
            tokenizer.readElementStart<Encoding>();
            return true;
        }
    }

    static CStateContent instance;
};

template <class Iterator>
template <class Encoding>
class CXmlTokenizer<Iterator>::CStateElement final : public CState {
public:
    constexpr CStateElement() : CState(true) {}

    // Finishes the start tag; attributes not read yet are read and dropped.
    bool next(CXmlTokenizer& tokenizer) const override {
        if (!tokenizer.atUsualTagEnd())
            tokenizer.skipMarkupSpace<Encoding>();
        for (;;) {
            const Position before = tokenizer.here();
            wchar_t c = tokenizer.takeUsualTagEnd();
            if (c == 0) {
                c = tokenizer.getChar<Encoding>();
                if (c == L'/')
                    tokenizer.expectChar<Encoding>(L'>', kExpectedGreater);
            }
            if (c == L'>') {
                tokenizer.setState(&CStateContent<Encoding>::instance);
                return CStateContent<Encoding>::instance.next(tokenizer);
            }
            if (c == L'/') {
                // An empty-element tag ends with its own name still in tokenText.
                tokenizer.setState(&CStateContent<Encoding>::instance);
                tokenizer.tokenKind_ = TokenKind::ElementEnd;
                return true;
            }
            tokenizer.pushBack(c, before);
            tokenizer.readAttribute<Encoding>();
            tokenizer.requireInput();
            tokenizer.skipMarkupSpace<Encoding>();
        }
    }

    bool nextAttribute(CXmlTokenizer& tokenizer, bool* onNewLine) const override {
        // The usual single space before an attribute comes here only without the shortcuts:
        // the tokenizer takes it.
        const bool lineBreak = tokenizer.skipMarkupSpace<Encoding>();
        if (onNewLine)
            *onNewLine = lineBreak;
        const wchar_t c = tokenizer.peekChar<Encoding>();
        if (c == L'>' || c == L'/')
            return false;
        tokenizer.readAttribute<Encoding>();
        tokenizer.requireInput();
        return true;
    }

    static CStateElement instance;
};

template <class Iterator>
template <class Encoding>
class CXmlTokenizer<Iterator>::CStateToElement final : public CState {
public:
    constexpr CStateToElement() = default;

    // The root's `<` was consumed by the prolog; its token position stays at the start.
    bool next(CXmlTokenizer& tokenizer) const override {
        tokenizer.readElementStart<Encoding>();
        return true;
    }

    static CStateToElement instance;
};

template <class Iterator>
typename CXmlTokenizer<Iterator>::CStateEnd CXmlTokenizer<Iterator>::CStateEnd::instance;
template <class Iterator>
template <class Encoding>
typename CXmlTokenizer<Iterator>::template CStateContent<Encoding>
    CXmlTokenizer<Iterator>::CStateContent<Encoding>::instance;
template <class Iterator>
template <class Encoding>
typename CXmlTokenizer<Iterator>::template CStateElement<Encoding>
    CXmlTokenizer<Iterator>::CStateElement<Encoding>::instance;
template <class Iterator>
template <class Encoding>
typename CXmlTokenizer<Iterator>::template CStateToElement<Encoding>
    CXmlTokenizer<Iterator>::CStateToElement<Encoding>::instance;

}  // namespace xml
