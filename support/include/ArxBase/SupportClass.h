// Members every class of the support library exports: construction, copy, assignment and a
// virtual destructor. Most classes only group static operations; their objects hold nothing.
#pragma once

#define ZK_SUPPORT_CLASS_MEMBERS(Name) \
public:                                \
    Name();                            \
    Name(const Name&);                 \
    Name& operator=(const Name&);      \
    virtual ~Name();

#define ZK_SUPPORT_CLASS_DEFINE(Name)               \
    Name::Name() = default;                         \
    Name::Name(const Name&) = default;              \
    Name& Name::operator=(const Name&) = default;   \
    Name::~Name() = default;
