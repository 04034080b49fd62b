// The tokenizer is compiled as one unit from its parts, so that the states, the general path and
// the shortcuts inline into each other as the hot loop needs:
//   XmlTokenizerCursor.inl     bytes, characters in either encoding, positions, errors
//   XmlTokenizerProlog.inl     the byte order mark and the declaration, which fix the encoding
//   XmlTokenizerStates.inl     what the tokenizer reads next, by where it stands
//   XmlTokenizerMarkup.inl     names, tags, text, references, attributes and comments, a
//                              character at a time
//   XmlTokenizerShortcuts.inl  the usual markup straight from the bytes
#include "XmlTokenizer.h"

#include "XmlTokenizerCursor.inl"
#include "XmlTokenizerMarkup.inl"
#include "XmlTokenizerProlog.inl"
#include "XmlTokenizerShortcuts.inl"
#include "XmlTokenizerStates.inl"

namespace xml {

template <class Iterator>
CXmlTokenizer<Iterator>::CXmlTokenizer(Iterator begin, Iterator end) : cursor_(begin), end_(end) {
    readProlog();
}

template <class Iterator>
CXmlTokenizer<Iterator>::~CXmlTokenizer() = default;

template <class Iterator>
bool CXmlTokenizer<Iterator>::next() {
    return state_->next(*this);
}

template <class Iterator>
bool CXmlTokenizer<Iterator>::nextAttribute(bool* onNewLine) {
    switch (nextPlainAttribute(onNewLine)) {
    case PlainAttribute::Read:
        return true;
    case PlainAttribute::TagEnd:
        return false;
    case PlainAttribute::None:
        break;
    }
    return state_->nextAttribute(*this, onNewLine);
}

template class CXmlTokenizer<const char*>;
template class CXmlTokenizer<std::string::const_iterator>;

}  // namespace xml
