#include "engine/serial/BigIntegerNrbf.h"

#include <iterator>
#include <limits>
#include <string>

#include "engine/serial/ObjectView.h"

namespace engine::nrbf {

namespace {

const std::shared_ptr<const ClassInfo>& BigIntegerClass() {
    static const auto info = std::make_shared<const ClassInfo>(ClassInfo{
        std::string(kBigIntegerClass),
        std::string(kNumericsLibrary),
        {"_sign", "_bits"},
        {MemberType::Primitive(PrimitiveType::Int32),
         MemberType::PrimitiveArray(PrimitiveType::UInt32)},
        true,
    });
    return info;
}

constexpr std::int32_t kInlineMax = std::numeric_limits<std::int32_t>::max();

}  // namespace

MemberType BigIntegerMemberType() {
    return MemberType::Class(std::string(kBigIntegerClass), std::string(kNumericsLibrary));
}

ObjectPtr BigIntegerToNrbf(const BigInteger& value) {
    auto object = std::make_shared<Object>();
    object->classInfo = BigIntegerClass();
    if (value >= -kInlineMax && value <= kInlineMax) {
        object->members = {value.convert_to<std::int32_t>(), Null{}};
        return object;
    }
    auto words = std::make_shared<UInt32Array>();
    export_bits(BigInteger(abs(value)), std::back_inserter(words->items), 32, false);
    object->members = {value.sign() < 0 ? -1 : 1, UInt32ArrayPtr(std::move(words))};
    return object;
}

BigInteger BigIntegerFromNrbf(const Value& value) {
    const ObjectView view(value, kBigIntegerClass);
    const std::int32_t sign = view.Int32("_sign");
    const Value& bits = view.Member("_bits");
    if (std::holds_alternative<Null>(bits)) {
        return sign;
    }
    const auto* words = std::get_if<UInt32ArrayPtr>(&bits);
    if (words == nullptr) {
        throw FormatError("big integer _bits is not a UInt32 array");
    }
    if (sign != 1 && sign != -1) {
        throw FormatError("big integer with _bits has _sign " + std::to_string(sign));
    }
    BigInteger magnitude;
    const auto& items = (*words)->items;
    import_bits(magnitude, items.begin(), items.end(), 32, false);
    return sign < 0 ? BigInteger(-magnitude) : magnitude;
}

}  // namespace engine::nrbf
