/*
 * Turns the text of a GraphQL operation into a tree of selections with literal arguments. Tokenize
 * splits the text first, and Parser then walks the tokens once by recursive descent, with Accept
 * stepping over an optional token and Expect over a required one. Variable definitions come before
 * the selections and fill m_variables, from which Literal replaces each use.
 */
#include "LocalBackend/Core/GraphQLParser.h"

#include "Platform/Core/Format.h"
#include "Platform/Data/Json.h"

namespace Velmora::LocalBackend {
namespace {

// Bounds the recursion of Parser, as each nested type, value or selection opens with a counted
// bracket: 64 levels pass and the 65th is refused.
constexpr int MaxDepth = 64;

QStringList Tokenize(const QString& text)
{
    // Texts and comments are matched whole, so brackets inside them are not counted. Commas and
    // blanks match nothing and drop out. A number such as 1.5e-3 stays one token, left for the
    // JSON reader to judge.
    static const QRegularExpression token(R"(#[^\n]*|"(?:[^"\\]|\\.)*+"|\.\.\.|-?\d[\w.+-]*|\w+|[^\s,])");
    QStringList tokens;
    int depth = 0;
    for (const QRegularExpressionMatch& match : token.globalMatch(text)) {
        const QString found = match.captured();
        if (found == "{" || found == "[")
            ++depth;
        else if (found == "}" || found == "]")
            --depth;
        if (depth > MaxDepth)
            throw DataError("The operation is nested too deeply.");
        if (!found.startsWith('#'))
            tokens << found;
    }
    return tokens;
}

class Parser {
public:
    Parser(const QString& text, Value given)
        : m_tokens(Tokenize(text))
        , m_given(std::move(given))
    {
    }

    GraphQLOperation Operation()
    {
        GraphQLOperation operation;
        operation.isMutation = Accept("mutation");
        // The name is optional: "query Kids {", "query {" and a bare "{" are all accepted.
        if ((operation.isMutation || Accept("query")) && Peek() != "(" && Peek() != "{")
            Name();
        if (Accept("(")) {
            while (!Accept(")"))
                VariableDefinition();
        }
        operation.selections = SelectionSet();
        // Past the last token Peek gives an empty string, which no real token equals, so this
        // demands the end of the text.
        Expect("");
        return operation;
    }

private:
    QString Peek() const { return m_tokens.value(m_next); }

    bool Accept(const char* token)
    {
        const bool matches = Peek() == token;
        m_next += matches ? 1 : 0;
        return matches;
    }

    [[noreturn]] void Fail() const
    {
        throw DataError(Format("Syntax Error: Unexpected {0}.", m_tokens.value(m_next, "<EOF>")));
    }

    void Expect(const char* token)
    {
        if (!Accept(token))
            Fail();
    }

    QString Name()
    {
        if (Peek().isEmpty() || !(Peek().front().isLetter() || Peek().front() == '_'))
            Fail();
        return m_tokens.at(m_next++);
    }

    /// True for a type that cannot be null.
    bool Type()
    {
        if (Accept("[")) {
            Type();
            Expect("]");
        } else {
            Name();
        }
        return Accept("!");
    }

    void VariableDefinition()
    {
        Expect("$");
        const QString name = Name();
        Expect(":");
        const bool isRequired = Type();
        const Value fallback = Accept("=") ? Literal() : Value();
        // A given value wins over the default. The check for a required variable comes after, so a
        // default satisfies it too.
        m_variables.Set(name, m_given.Contains(name) ? m_given[name] : fallback);
        if (isRequired && m_variables[name].IsNull())
            throw DataError(Format(R"(Variable "${0}" of a required type was not provided.)", name));
    }

    Value Entries(const char* closer)
    {
        ValueMap entries;
        while (!Accept(closer)) {
            const QString name = Name();
            Expect(":");
            entries.Set(name, Literal());
        }
        return entries;
    }

    Value Literal()
    {
        if (Accept("$")) {
            const QString name = Name();
            if (!m_variables.Contains(name))
                throw DataError(Format(R"(Variable "${0}" is not defined.)", name));
            return m_variables[name];
        }
        if (Accept("{"))
            return Entries("}");
        if (Accept("[")) {
            ValueList list;
            while (!Accept("]"))
                list << Literal();
            return list;
        }
        // Texts, numbers, booleans and null are spelt as in JSON; any other name is an enumeration's value.
        const std::optional<Value> scalar = TryParseJson(Peek());
        // Moves on only for a JSON scalar; otherwise Name takes the token, so WEEKLY becomes the
        // text "WEEKLY" and a stray ")" fails.
        m_next += scalar ? 1 : 0;
        return scalar ? *scalar : Value(Name());
    }

    std::vector<Selection> SelectionSet()
    {
        Expect("{");
        std::vector<Selection> selections;
        // At least one entry is read, so "{}" is a syntax error.
        do
            selections.push_back(Accept("...") ? Fragment() : Field());
        while (!Accept("}"));
        return selections;
    }

    Selection Fragment()
    {
        Selection fragment;
        Expect("on");
        fragment.typeCondition = Name();
        fragment.selections = SelectionSet();
        return fragment;
    }

    Selection Field()
    {
        Selection field;
        field.alias = Name();
        // In "child: kid" the first name is the alias under which the result is stored; without a
        // colon both are the same.
        field.name = Accept(":") ? Name() : field.alias;
        field.arguments = Accept("(") ? Entries(")") : Value(ValueMap());
        if (Peek() == "{")
            field.selections = SelectionSet();
        return field;
    }

    QStringList m_tokens;
    qsizetype m_next = 0;
    Value m_given;
    ValueMap m_variables;
};

} // namespace

GraphQLOperation ParseGraphQL(const QString& text, const Value& variables)
{
    return Parser(text, variables).Operation();
}

} // namespace Velmora::LocalBackend
