#pragma once

namespace game {

// The type a pointer to member points at: MemberPointee<int Foo::*> is int.
template <class MemberPointer>
struct MemberPointeeOf;

template <class Class, class T>
struct MemberPointeeOf<T Class::*> {
    using type = T;
};

template <class MemberPointer>
using MemberPointee = typename MemberPointeeOf<MemberPointer>::type;

}  // namespace game
