/*
 * Splits template source into tokens: literal text between actions, and the delimiters and words
 * inside each action, each tagged with the current line count. Run calls LexText repeatedly.
 * LexText emits the text before the next "{{" and hands the action to LexInside, while comments
 * are skipped whole. Only the first error is kept, it stops the loop, and no Eof token follows it.
 */
#include "template_lexer.h"

namespace preview::internal {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsAlnum(char c) {
  // Bytes of 0x80 and above count as word characters, so UTF-8 names pass through unchanged.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Lexer {
 public:
  explicit Lexer(std::string_view in) : in_(in) {}

  std::vector<Token> Run(std::string& error) {
    while (error_.empty() && pos_ < in_.size()) LexText();
    if (error_.empty()) Emit(Token::Type::Eof, "");
    // After an error, the tokens lexed so far are still returned alongside the message.
    error = error_;
    return std::move(out_);
  }

 private:
  void Emit(Token::Type t, std::string v) { out_.push_back(Token{t, std::move(v), line_}); }
  void Fail(const std::string& msg) {
    if (error_.empty()) error_ = "template: line " + std::to_string(line_) + ": " + msg;
  }
  void Advance(size_t n) {
    // Counts every newline passed over, so line_ stays correct. It stops at the end of input.
    for (size_t k = 0; k < n && pos_ < in_.size(); ++k, ++pos_)
      if (in_[pos_] == '\n') ++line_;
  }
  bool At(std::string_view s) const { return in_.substr(pos_, s.size()) == s; }
  // " -}}" with any white space character before the dash.
  bool AtRightTrim() const {
    return pos_ + 3 < in_.size() && IsSpace(in_[pos_]) && in_[pos_ + 1] == '-' && in_[pos_ + 2] == '}' &&
           in_[pos_ + 3] == '}';
  }

  // "{{- " strips trailing white space from the text before it. For example, "a \n{{- .X}}" emits
  // only "a".
  void LexText() {
    size_t open = in_.find("{{", pos_);
    size_t end = open == std::string_view::npos ? in_.size() : open;
    std::string_view text = in_.substr(pos_, end - pos_);
    bool trim_left = open != std::string_view::npos && open + 3 < in_.size() + 0 && in_.size() > open + 3 &&
                     in_[open + 2] == '-' && IsSpace(in_[open + 3]);
    if (trim_left) {
      size_t n = text.size();
      while (n > 0 && IsSpace(text[n - 1])) --n;
      text = text.substr(0, n);
    }
    if (!text.empty()) Emit(Token::Type::Text, std::string(text));
    Advance(end - pos_);
    if (open == std::string_view::npos) return;
    Advance(2);
    if (trim_left) Advance(1);  // the blank after "-" is lexed as a space
    // A comment fills the whole action.
    size_t p = pos_;
    while (p < in_.size() && IsSpace(in_[p]) && trim_left) ++p;
    if (in_.substr(p, 2) == "/*") {
      size_t close = in_.find("*/", p + 2);
      if (close == std::string_view::npos) return Fail("unclosed comment");
      Advance(close + 2 - pos_);
      if (AtRightTrim()) {
        Advance(4);
        TrimAfter();
      } else if (At("}}")) {
        Advance(2);
      } else {
        Fail("comment ends before closing delimiter");
      }
      return;
    }
    Emit(Token::Type::LeftDelim, "{{");
    LexInside();
  }

  void TrimAfter() {
    while (pos_ < in_.size() && IsSpace(in_[pos_])) Advance(1);
  }

  void LexInside() {
    // Counts open parentheses so that an action cannot close while one is still open.
    int parens = 0;
    while (error_.empty()) {
      if (pos_ >= in_.size()) return Fail("unclosed action");
      if (AtRightTrim() || At("}}")) {
        if (parens > 0) return Fail("unclosed left paren");
        bool trim = AtRightTrim();
        Advance(trim ? 4 : 2);
        Emit(Token::Type::RightDelim, "}}");
        if (trim) TrimAfter();
        return;
      }
      char c = in_[pos_];
      if (IsSpace(c)) {
        size_t start = pos_;
        while (pos_ < in_.size() && IsSpace(in_[pos_]) && !AtRightTrim()) Advance(1);
        Emit(Token::Type::Space, std::string(in_.substr(start, pos_ - start)));
        continue;
      }
      if (c == '=') { Advance(1); Emit(Token::Type::Assign, "="); continue; }
      if (c == ':') {
        // A ':' not followed by '=' is an error.
        if (!At(":=")) return Fail("expected :=");
        Advance(2);
        Emit(Token::Type::Declare, ":=");
        continue;
      }
      if (c == '|') { Advance(1); Emit(Token::Type::Pipe, "|"); continue; }
      if (c == ',') { Advance(1); Emit(Token::Type::Comma, ","); continue; }
      if (c == '(') { Advance(1); ++parens; Emit(Token::Type::LeftParen, "("); continue; }
      if (c == ')') {
        if (--parens < 0) return Fail("unexpected right paren");
        Advance(1);
        Emit(Token::Type::RightParen, ")");
        continue;
      }
      if (c == '"') { LexQuote(); continue; }
      if (c == '`') {
        // A raw string has no escapes and may span lines. Advance still counts its newlines.
        size_t close = in_.find('`', pos_ + 1);
        if (close == std::string_view::npos) return Fail("unterminated raw quoted string");
        std::string v(in_.substr(pos_ + 1, close - pos_ - 1));
        Advance(close + 1 - pos_);
        Emit(Token::Type::String, v);
        continue;
      }
      if (c == '$') {
        size_t start = pos_;
        Advance(1);
        while (pos_ < in_.size() && IsAlnum(in_[pos_])) Advance(1);
        // A lone "$" becomes the variable "$".
        Emit(Token::Type::Variable, std::string(in_.substr(start, pos_ - start)));
        continue;
      }
      if (c == '.') {
        // ".5" lexes as a number and a bare "." as Dot. ".A.B" becomes two Field tokens, "A" and
        // "B".
        if (pos_ + 1 < in_.size() && IsDigit(in_[pos_ + 1])) { LexNumber(); continue; }
        Advance(1);
        size_t start = pos_;
        while (pos_ < in_.size() && IsAlnum(in_[pos_])) Advance(1);
        if (pos_ == start) Emit(Token::Type::Dot, ".");
        else Emit(Token::Type::Field, std::string(in_.substr(start, pos_ - start)));
        continue;
      }
      // A sign followed by a digit or '.' starts a number, as in "-3" or "+.5".
      if (IsDigit(c) || ((c == '-' || c == '+') && pos_ + 1 < in_.size() && (IsDigit(in_[pos_ + 1]) || in_[pos_ + 1] == '.'))) {
        LexNumber();
        continue;
      }
      if (IsAlnum(c)) {
        size_t start = pos_;
        while (pos_ < in_.size() && IsAlnum(in_[pos_])) Advance(1);
        std::string word(in_.substr(start, pos_ - start));
        static const char* kKeywords[] = {"define", "end", "if", "else", "range", "with", "template",
                                          "block", "break", "continue"};
        Token::Type t = Token::Type::Identifier;
        for (const char* k : kKeywords)
          if (word == k) t = Token::Type::Keyword;
        // true, false and nil get their own token types, and everything else alphanumeric that is
        // not a keyword is an Identifier.
        if (word == "true" || word == "false") t = Token::Type::Bool;
        if (word == "nil") t = Token::Type::Nil;
        Emit(t, word);
        continue;
      }
      return Fail(std::string("unrecognized character in action: '") + c + "'");
    }
  }

  void LexQuote() {
    std::string v;
    Advance(1);
    while (true) {
      // A newline inside a double-quoted string ends it with an error.
      if (pos_ >= in_.size() || in_[pos_] == '\n') return Fail("unterminated quoted string");
      char c = in_[pos_];
      if (c == '"') { Advance(1); break; }
      if (c == '\\') {
        if (pos_ + 1 >= in_.size()) return Fail("unterminated quoted string");
        char e = in_[pos_ + 1];
        switch (e) {
          case 'n': v.push_back('\n'); break;
          case 't': v.push_back('\t'); break;
          case 'r': v.push_back('\r'); break;
          case '\\': v.push_back('\\'); break;
          case '"': v.push_back('"'); break;
          case '\'': v.push_back('\''); break;
          default: return Fail(std::string("unknown escape sequence: \\") + e);
        }
        Advance(2);
        continue;
      }
      v.push_back(c);
      Advance(1);
    }
    Emit(Token::Type::String, v);
  }

  // Takes word characters and dots greedily, plus a sign right after e or E, as in "1e-3". No
  // check is made here that the text is a valid number, so "1.2.3" becomes a single token.
  void LexNumber() {
    size_t start = pos_;
    if (in_[pos_] == '+' || in_[pos_] == '-') Advance(1);
    while (pos_ < in_.size() && (IsAlnum(in_[pos_]) || in_[pos_] == '.' ||
                                 ((in_[pos_] == '+' || in_[pos_] == '-') && (in_[pos_ - 1] == 'e' || in_[pos_ - 1] == 'E'))))
      Advance(1);
    Emit(Token::Type::Number, std::string(in_.substr(start, pos_ - start)));
  }

  std::string_view in_;
  size_t pos_ = 0;
  int line_ = 1;
  std::vector<Token> out_;
  std::string error_;
};

}  // namespace

// Returns the token list. error is set to "" on success or to the first lexing error.
std::vector<Token> Lex(std::string_view text, std::string& error) {
  Lexer l(text);
  return l.Run(error);
}

}  // namespace preview::internal
