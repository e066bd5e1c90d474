#pragma once
// The parsed form of a template file: its named definitions as trees of nodes.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace preview::internal {

struct PipeNode;

// One operand of a command.
struct ArgNode {
  enum class Kind { Field, Variable, Dot, Function, String, Number, Bool, Nil, Pipe, Chain } kind;
  int line = 0;
  std::string name;                 // Variable: "$x"; Function: its name; String: the text
  std::vector<std::string> fields;  // Field: .A.B -> {A, B}; Variable/Chain: the fields after it
  bool boolean = false;
  bool is_int = false;              // Number
  long long int_value = 0;
  double float_value = 0;
  std::string text;                 // the literal as written (messages)
  std::unique_ptr<PipeNode> pipe;   // Pipe, Chain (the parenthesised pipeline)
};

struct CommandNode {
  int line = 0;
  std::vector<ArgNode> args;
};

struct PipeNode {
  int line = 0;
  bool is_assign = false;
  std::vector<std::string> decls;  // "$x", in order
  std::vector<CommandNode> cmds;
};

struct Node;
using NodeList = std::vector<std::unique_ptr<Node>>;

struct Node {
  enum class Kind { Text, Action, If, Range, With, Template } kind;
  int line = 0;
  std::string text;                // Text; Template: the name called
  std::unique_ptr<PipeNode> pipe;  // Action, If, Range, With, Template (may be null)
  NodeList list;
  NodeList else_list;
  bool has_else = false;
};

struct TemplateSet {
  std::map<std::string, NodeList, std::less<>> defs;
};

// Parses a template file. Names of the functions it may call: the built-in
// ones (and, or, not, eq, ne, printf) are always known. Returns an error text
// or "".
std::string ParseTemplate(std::string_view text, const std::set<std::string, std::less<>>& functions,
                          TemplateSet& out);

}  // namespace preview::internal
