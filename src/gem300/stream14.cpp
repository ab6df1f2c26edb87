// Object services: S14F9, S14F10, S14F11 and S14F12.

#include "gem300/attribute_values.h"
#include "gem300/control_job.h"
#include "gem300/errors.h"

using namespace kiv;

// The six words are objspec, the attribute list with its count, objack, and the error list with
// its count. A field added to the record stops the build here, as a reminder that
// KivFreeTOBJ_S14_ERR_INFO and the readers of both replies must deal with it.
static_assert(has_words<TOBJ_S14_ERR_INFO>(6));

namespace {

// Pairs the memory mark of the reply with the function that clears it. The whole-body decoders
// take the pair, while KivDecodeS14F1XAttr takes the mark alone.
constexpr RecordKind kReply{Mark::object, KivFreeTOBJ_S14_ERR_INFO};

// OBJSPEC, OBJTYPE and ATTRID.
constexpr int32_t kMaxObjectText = kMaxAttributeText;

// The object types that the services create and delete.
constexpr int32_t kControlJob = 0;
// Both constants are slots of the object type table, where ControlJob stands first and Substrate
// second. They have to change together with that table.
constexpr int32_t kSubstrate = 1;

// ---- Attributes ----

// L,2 {A ATTRID, ...}. Returns the form of the data that follows, or null for a code without one.
const AttributeForm* put_attribute_name(Writer& out, const TOBJ_ATTR_INFO& attribute) {
  const AttributeForm* form = form_of(attribute.code);
  // The check comes before the list header, so an attribute with an unknown code fails the message
  // without leaving a header that has no items behind it.
  if (!form) {
    fail(out);
    return nullptr;
  }
  put_list(out, 2);
  put_text(out, attribute.attrid);
  return form;
}

// L,2 {A ATTRID, ATTRDATA}, the data in the form of the code.
void put_attribute(Writer& out, const TOBJ_ATTR_INFO& attribute) {
  if (const AttributeForm* form = put_attribute_name(out, attribute)) {
    form->kind->put(out, attribute.value);
  }
}

// The code of a name: in the control-job table, or else in the substrate table.
int32_t code_of(const char* attrid) {
  // ObjID stands in both tables, as 0 and as 16. Because the control-job table is asked first, the
  // name gives 0 for a substrate too, and get_object_attributes relies on that. A name in neither
  // table gives -1.
  const int32_t code = KivGetCjObjAttrIdIndex(attrid);
  return code >= 0 ? code : KivGetSubstObjAttrIdIndex(attrid);
}

// The message carries no code, only the name, so the order is fixed: the name gives the code, the
// code gives the form, and the form tells how to read the value. Names that the application has
// changed in the tables are therefore recognized here under their new text.
void get_attribute(Reader& in, TOBJ_ATTR_INFO& attribute) {
  expect_list(in, 2);
  attribute.attrid = get_nonempty_text(in, kMaxObjectText);
  // Without a name that was read properly there is nothing to look up.
  if (failed(in)) return;
  attribute.code = code_of(attribute.attrid);
  const AttributeForm* form = form_of(attribute.code);
  // An attribute that is not known fails the whole message and is not skipped, as its value cannot
  // be read without a form.
  if (!form) return fail(in);
  attribute.value = get_attribute_value(in, *form);
}

// ATTRLIST: L,n {attribute}
void put_attributes(Writer& out, TOBJ_ATTR_INFO* const* attributes, int32_t count) {
  put_each(out, attributes, count, put_attribute);
}

void get_attributes(Reader& in, TOBJ_ATTR_INFO**& attributes, int32_t& count) {
  get_each(in, attributes, count, get_attribute);
}

// The same into an object, which takes its identifier from each ObjID attribute as it is read.
void get_object_attributes(Reader& in, TCJ_INFO& object) {
  // Code 0 is ObjID for control jobs and substrates alike, see code_of. If the attribute comes
  // twice, the earlier identifier is released and the last one stays.
  get_each(in, object.attributes, object.count, [&](Reader&, TOBJ_ATTR_INFO& attribute) {
    get_attribute(in, attribute);
    // After a failure the value may not have been read, so it must not be used as a text.
    if (failed(in) || attribute.code != 0) return;
    release(object.objid);
    // The object gets a copy of its own, because the attribute keeps its value and each of the two
    // is released separately.
    object.objid = copy_text(in, as_pointer<char>(attribute.value));
  });
}

// ---- Bodies ----

// OBJACK and the errors: L,2 {U1 OBJACK, L,m {ERROR}}
void put_object_status(Writer& out, const TOBJ_ERR_INFO& status) {
  put_status(out, ITEM_U1, status.objack, status.errors, status.count);
}

void get_object_status(Reader& in, TOBJ_S14_ERR_INFO& reply) {
  // The reply record has two counts: errcount belongs to the errors, count to the attributes.
  // Mixing them up would make the release walk the wrong number of slots.
  get_status(in, ITEM_U1, reply.objack, reply.errors, reply.errcount, kMaxLongErrorText);
}

// S14F9: L,3 {A OBJSPEC, A OBJTYPE, ATTRLIST}
void put_creation(Writer& out, const TCJ_INFO& object) {
  put_list(out, 3);
  put_text(out, object.objspec);
  put_text(out, object.objtype);
  put_attributes(out, object.attributes, object.count);
}

// An empty OBJSPEC is accepted and stored as null, while OBJTYPE must have a text. The attributes
// come last and do not depend on the type: their codes are found by name in both attribute tables.
void get_creation(Reader& in, TCJ_INFO& object) {
  // Inside this function, decoded is -1 until the OBJSPEC has been asked for and 1 from then on,
  // whatever comes of the remaining items. Success is told by the result of the decoder, not by
  // this field.
  object.decoded = -1;
  expect_list(in, 3);
  object.objspec = get_text_or_null(in, kMaxObjectText);
  object.decoded = 1;
  object.objtype = get_nonempty_text(in, kMaxObjectText);
  if (failed(in)) return;
  object.objtype_index = KivGetObjTypeIndex(object.objtype);
  // The type table has room for four names, so a type that the application added in slot 2 or 3 is
  // found by the lookup but refused here, just like the -1 of an unknown name.
  require(in, object.objtype_index == kControlJob || object.objtype_index == kSubstrate);
  get_object_attributes(in, object);
}

// S14F10: L,3 {A OBJSPEC, ATTRLIST, status}
void put_creation_reply(Writer& out, const TCJ_INFO& object, const TOBJ_ERR_INFO& status) {
  put_list(out, 3);
  put_text(out, object.objspec);
  put_attributes(out, object.attributes, object.count);
  put_object_status(out, status);
}

void get_creation_reply(Reader& in, TOBJ_S14_ERR_INFO& reply) {
  expect_list(in, 3);
  reply.objspec = get_text(in, kMaxObjectText);
  get_attributes(in, reply.attributes, reply.count);
  get_object_status(in, reply);
}

// S14F11: L,2 {A OBJSPEC, ATTRLIST}
void put_deletion(Writer& out, const TCJ_INFO& object) {
  put_list(out, 2);
  put_text(out, object.objspec);
  put_attributes(out, object.attributes, object.count);
}

// The OBJSPEC must not be empty here, unlike in S14F9. No OBJTYPE is sent, so objtype and
// objtype_index are not set by this reader.
void get_deletion(Reader& in, TCJ_INFO& object) {
  expect_list(in, 2);
  object.objspec = get_nonempty_text(in, kMaxObjectText);
  get_object_attributes(in, object);
}

// S14F12: L,2 {ATTRLIST, status}
void put_deletion_reply(Writer& out, const TCJ_INFO& object, const TOBJ_ERR_INFO& status) {
  put_list(out, 2);
  put_attributes(out, object.attributes, object.count);
  put_object_status(out, status);
}

void get_deletion_reply(Reader& in, TOBJ_S14_ERR_INFO& reply) {
  // There are only two items, as this reply has no OBJSPEC; the objspec of the record is not
  // touched here.
  expect_list(in, 2);
  get_attributes(in, reply.attributes, reply.count);
  get_object_status(in, reply);
}

// The `count` entries of a list of records into a new list, the attribute's value.
int32_t decode_elements(TKIV_MSG* msg, TOBJ_ATTR_INFO* attribute, int32_t count,
                        void (*get_entries)(Reader&, TVOID_LIST&, int32_t)) {
  // Only the value of the attribute is set, not its name or code. The number of entries comes from
  // the caller, and a negative one is refused before the list is made.
  return decode_part(msg, attribute, Mark::attribute_value, [&](Reader& in, TOBJ_ATTR_INFO& read) {
    require(in, count >= 0);
    TVOID_LIST* list = nullptr;
    make_entry(in, list,
               [&](Reader&, TVOID_LIST& made) { get_entries(in, made, announce(in, count)); });
    // The value field is a plain word, so the pointer to the new list is stored as one. From here
    // on the list belongs to the attribute.
    read.value = as_word(list);
  });
}

}  // namespace

// ---- The reply record ----

void KivFreeTOBJ_S14_ERR_INFO(TOBJ_S14_ERR_INFO* reply) {
  // The two counts are needed to release the slots, so the record is zeroed last. Afterwards it
  // holds no pointers and can be released again or reused; the block of the record itself stays
  // with the caller.
  if (!reply) return;
  release(reply->objspec);
  free_slots(reply->attributes, reply->count, KivFreeTOBJ_ATTR_INFO);
  free_errors(reply->errors, reply->errcount);
  *reply = {};
}

// ---- Part codecs ----

int32_t KivEncodeObjAttr(TKIV_MSG* msg, const TCJ_INFO* object) {
  return encode_body(msg, object, AfterFailure::go_on, [](Writer& out, const TCJ_INFO& sent) {
    put_attributes(out, sent.attributes, sent.count);
  });
}

int32_t KivEncodeTOBJ_ATTR(TKIV_MSG* msg, const TOBJ_ATTR_INFO* attribute) {
  return encode_body(msg, attribute, AfterFailure::go_on,
                     [](Writer& out, const TOBJ_ATTR_INFO& sent) {
                       // On its own, an attribute whose name does not fit is given up at once.
                       const AttributeForm* form = put_attribute_name(out, sent);
                       if (form && !failed(out)) form->kind->put(out, sent.value);
                     });
}

// For an attribute list by itself: it fills the attributes and the identifier, while objspec and
// objtype are left to the caller.
int32_t KivDecodeObject(TKIV_MSG* msg, TCJ_INFO* object) {
  return decode_part(msg, object, kObject.mark, get_object_attributes);
}

int32_t KivDecodeS14F1XAttr(TKIV_MSG* msg, TOBJ_S14_ERR_INFO* reply) {
  return decode_part(msg, reply, kReply.mark, [](Reader& in, TOBJ_S14_ERR_INFO& read) {
    get_attributes(in, read.attributes, read.count);
  });
}

int32_t KivDecodeTOBJ_ATTR_INFO(TKIV_MSG* msg, TOBJ_ATTR_INFO* attribute) {
  return decode_part(msg, attribute, kAttribute.mark, get_attribute);
}

// This call and the next two differ only in the reader they pass for the entries.
int32_t KivDecodeMOStat(TKIV_MSG* msg, TOBJ_ATTR_INFO* attribute, int32_t count, char*) {
  return decode_elements(msg, attribute, count, get_mo_stat_entries);
}

int32_t KivDecodeMOSpec(TKIV_MSG* msg, TOBJ_ATTR_INFO* attribute, int32_t count, char*) {
  return decode_elements(msg, attribute, count, get_mo_spec_entries);
}

int32_t KivDecodePrCtrlSpec(TKIV_MSG* msg, TOBJ_ATTR_INFO* attribute, int32_t count, char*) {
  return decode_elements(msg, attribute, count, get_ctrl_spec_entries);
}

// ---- Body codecs ----

int32_t KivEncodeS14F9(TKIV_MSG* msg, const TCJ_INFO* object) {
  return encode_body(msg, object, AfterFailure::go_on, put_creation);
}

int32_t KivDecodeS14F9(TKIV_MSG* msg, TCJ_INFO* object) {
  return decode_body(msg, object, kObject, From::start, get_creation);
}

int32_t KivDecodeS14F9Ext(TKIV_MSG* msg, TCJ_INFO** object) {
  return decode_new(msg, object, kObject.mark, KivDecodeS14F9);
}

int32_t KivEncodeS14F10(TKIV_MSG* msg, const TCJ_INFO* object, const TOBJ_ERR_INFO* status) {
  // encode_body is given the object alone, so the status, which the lambda dereferences, has to be
  // checked here.
  if (!status) return -1;
  return encode_body(msg, object, AfterFailure::go_on, [&](Writer& out, const TCJ_INFO& sent) {
    put_creation_reply(out, sent, *status);
  });
}

int32_t KivDecodeS14F10(TKIV_MSG* msg, TOBJ_S14_ERR_INFO* reply) {
  return decode_body(msg, reply, kReply, From::start, get_creation_reply);
}

int32_t KivEncodeS14F11(TKIV_MSG* msg, const TCJ_INFO* object) {
  return encode_body(msg, object, AfterFailure::go_on, put_deletion);
}

int32_t KivDecodeS14F11(TKIV_MSG* msg, TCJ_INFO* object) {
  return decode_body(msg, object, kObject, From::start, get_deletion);
}

int32_t KivDecodeS14F11Ext(TKIV_MSG* msg, TCJ_INFO** object) {
  const int32_t result = decode_new(msg, object, kObject.mark, KivDecodeS14F11);
  // The caller's pointer is set to null before the object is released, so after a failure there is
  // nothing left to free. This path writes through object, which must therefore be a valid
  // address.
  if (result != 0) KivFreeTCJ_INFO_ALL(std::exchange(*object, nullptr));
  return result;
}

int32_t KivEncodeS14F12(TKIV_MSG* msg, const TCJ_INFO* object, const TOBJ_ERR_INFO* status) {
  if (!status) return -1;
  return encode_body(msg, object, AfterFailure::go_on, [&](Writer& out, const TCJ_INFO& sent) {
    put_deletion_reply(out, sent, *status);
  });
}

int32_t KivDecodeS14F12(TKIV_MSG* msg, TOBJ_S14_ERR_INFO* reply) {
  return decode_body(msg, reply, kReply, From::start, get_deletion_reply);
}

// ---- Message calls ----

int32_t KIV_EncodeS14F9(uint8_t* buf, int32_t buflen, const TCJ_INFO* object, uint32_t* outlen) {
  return encode_call(primary(14, 9), buf, buflen, outlen, KivEncodeS14F9, object);
}

int32_t KIV_DecodeS14F9(const uint8_t* buf, int32_t msglen, TCJ_INFO* object) {
  return decode_call(primary(14, 9), buf, msglen, KivDecodeS14F9, object);
}

int32_t KIV_EncodeS14F10(uint8_t* buf, int32_t buflen, const TCJ_INFO* object,
                         const TOBJ_ERR_INFO* status, uint32_t* outlen) {
  return encode_call(reply(14, 10), buf, buflen, outlen, KivEncodeS14F10, object, status);
}

int32_t KIV_DecodeS14F10(const uint8_t* buf, int32_t msglen, TOBJ_S14_ERR_INFO* reply) {
  // The parameter named reply hides the function of that name, hence the qualified call. The
  // encoder of the same message has no such parameter and does without.
  return decode_call(kiv::reply(14, 10), buf, msglen, KivDecodeS14F10, reply);
}

int32_t KIV_EncodeS14F11(uint8_t* buf, int32_t buflen, const TCJ_INFO* object, uint32_t* outlen) {
  return encode_call(primary(14, 11), buf, buflen, outlen, KivEncodeS14F11, object);
}

int32_t KIV_DecodeS14F11(const uint8_t* buf, int32_t msglen, TCJ_INFO* object) {
  return decode_call(primary(14, 11), buf, msglen, KivDecodeS14F11, object);
}

int32_t KIV_EncodeS14F12(uint8_t* buf, int32_t buflen, const TCJ_INFO* object,
                         const TOBJ_ERR_INFO* status, uint32_t* outlen) {
  return encode_call(reply(14, 12), buf, buflen, outlen, KivEncodeS14F12, object, status);
}

int32_t KIV_DecodeS14F12(const uint8_t* buf, int32_t msglen, TOBJ_S14_ERR_INFO* reply) {
  return decode_call(kiv::reply(14, 12), buf, msglen, KivDecodeS14F12, reply);
}
