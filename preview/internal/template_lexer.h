#pragma once
// Splits a template into text and the tokens of its actions.
#include <string>
#include <string_view>
#include <vector>

namespace preview::internal {

struct Token {
  enum class Type {
    Text, LeftDelim, RightDelim, Space, Identifier, Keyword, Field, Dot, Variable, String, Number,
    Bool, Nil, Pipe, LeftParen, RightParen, Declare, Assign, Comma, Eof
  } type;
  std::string value;  // Text, Identifier, Keyword, Field (name without "."), Variable ("$x"), String (unquoted), Number
  int line = 1;
};

// The tokens of text, ending with Eof; or an error text in error.
std::vector<Token> Lex(std::string_view text, std::string& error);

}  // namespace preview::internal
