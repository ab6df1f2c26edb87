// Recipe retrieval: S15F17 and S15F18.

#include "gem300/stream15/recipe.h"

using namespace kiv;

static_assert(has_words<TRCP_RETRIEVE_INFO>(2));
static_assert(has_words<TRCP_ATTR>(4));
static_assert(has_words<TRCP_SECNM>(3));
static_assert(has_words<TRCP_S15F18_INFO>(9));

namespace {

constexpr RecordKind kRequest{Mark::recipe_request, KivFreeTRCP_RETRIEVE_INFO};
constexpr RecordKind kSection{Mark::retrieved_recipe, KivFreeTRCP_SECNM};
constexpr RecordKind kRecipeData{Mark::retrieved_recipe, KivFreeTRCP_S15F18_INFO};

// The elements of the list that carries the attribute section, and of the recipe data list.
constexpr int32_t kAttributeSection = 2;
constexpr int32_t kMaxRecipeData = 3;

constexpr NamedValueRule kAttributeRule{
    .get_name = get_text,
    .max_name = kMaxRecipeItem,
    .value = {.max_bytes = kMaxRecipeItem, .storage = Storage::value_buffer},
};

// ---- Layouts ----

// S15F17: L,2 {A RCPSPEC, B RCPSECCODE}
void put_request(Writer& out, const TRCP_RETRIEVE_INFO& request) {
  put_list(out, 2);
  put_text(out, request.rcpspec);
  put_word(out, ITEM_B, request.rcpseccode);
}

void get_request(Reader& in, TRCP_RETRIEVE_INFO& request) {
  expect_list(in, 2);
  request.rcpspec = get_text_or_null(in, kMaxSpecifier);
  request.rcpseccode = get_word_or_zero(in, ITEM_B);
}

// SECTION, behind its list header: A RCPSECNM, L,n {L,2 {A RCPATTRID, RCPATTRDATA}}
void put_section_items(Writer& out, const TRCP_SECNM& section) {
  put_text(out, section.rcpsecnm);
  put_named_values(out, section.attributes, section.count);
}

void get_section_items(Reader& in, TRCP_SECNM& section) {
  section.rcpsecnm = get_text(in, kMaxRecipeItem);
  get_named_values(in, section.attributes, section.count, kAttributeRule);
}

void put_section(Writer& out, const TRCP_SECNM& section) {
  put_list(out, 2);
  put_section_items(out, section);
}

void get_section(Reader& in, TRCP_SECNM& section) {
  expect_list(in, 2);
  get_section_items(in, section);
}

// S15F18: L,2 {L,q {ATTRIBUTES, A RCPBODY, L,m {SECTION}}, RMSTATUS}
void put_recipe_data(Writer& out, const TRCP_S15F18_INFO& data) {
  put_list(out, 2);
  if (data.q > kMaxRecipeData) return fail(out);
  put_list(out, data.q);
  if (data.q >= 1) {
    if (data.attribute_size == 0) {
      put_list(out, 0);
    } else if (data.attribute_size == kAttributeSection && data.attribute_section) {
      put_section(out, *data.attribute_section);
    } else {
      return fail(out);
    }
  }
  if (data.q >= 2) put_text(out, data.rcpbody);
  if (data.q >= 3) put_each(out, data.sections, data.section_count, put_section);
  put_status(out, ITEM_U1, data.rmack, data.errors, data.error_count);
}

void get_recipe_data(Reader& in, TRCP_S15F18_INFO& data) {
  expect_list(in, 2);
  data.q = get_list(in);
  require(in, data.q <= kMaxRecipeData);
  if (data.q >= 1 && get_optional_list(in, kAttributeSection)) {
    data.attribute_size = kAttributeSection;
    make_entry(in, data.attribute_section, get_section_items);
  }
  if (data.q >= 2) data.rcpbody = get_text(in, kMaxRecipeItem);
  if (data.q >= 3) get_each(in, data.sections, data.section_count, get_section);
  get_status(in, ITEM_U1, data.rmack, data.errors, data.error_count);
}

// ---- Filling ----

auto section_of(const char* rcpsecnm, int32_t count) {
  return [=](Builder& build, TRCP_SECNM& made) {
    made.rcpsecnm = copy_text_or_null(build, rcpsecnm);
    make_slots(build, made.attributes, made.count, count);
  };
}

int32_t put_attribute(TRCP_SECNM* section, const char* rcpattrid, uint32_t format, int32_t count,
                      const void* value) {
  if (!section) return -1;
  return KivPutTRCP_PARA_ARRAY(section->attributes, section->count, kSection.mark, rcpattrid,
                               format, count, value);
}

}  // namespace

// ---- Records ----

void KivInitTRCP_RETRIEVE_INFO(TRCP_RETRIEVE_INFO* request, const char* rcpspec,
                               uint32_t rcpseccode) {
  init_record(request, kRequest, [&](Builder& build, TRCP_RETRIEVE_INFO& made) {
    made = {copy_text(build, rcpspec), rcpseccode};
  });
}

void KivFreeTRCP_RETRIEVE_INFO(TRCP_RETRIEVE_INFO* request) {
  if (!request) return;
  release(request->rcpspec);
  *request = {};
}

void KivFreeTRCP_ATTR(TRCP_ATTR* attribute) {
  if (!attribute) return;
  free_named_value(attribute);
  *attribute = {};
}

void KivFreeTRCP_SECNM(TRCP_SECNM* section) {
  if (!section) return;
  release(section->rcpsecnm);
  free_slots(section->attributes, section->count, KivFreeTRCP_ATTR);
  *section = {};
}

int32_t KivInitTRCP_S15F18_INFO(TRCP_S15F18_INFO* data, int32_t q, int32_t attribute_size,
                                const char* rcpbody, int32_t section_count, uint32_t rmack,
                                int32_t error_count) {
  if (!data) return -1;
  *data = {};
  if (q < 1 || q > kMaxRecipeData) return -1;
  if (attribute_size != 0 && attribute_size != kAttributeSection) return -1;
  return init_record(data, kRecipeData, [&](Builder& build, TRCP_S15F18_INFO& made) {
    made.q = q;
    made.attribute_size = attribute_size;
    if (attribute_size == kAttributeSection) made.attribute_section = make<TRCP_SECNM>(build);
    made.rcpbody = copy_text_or_null(build, rcpbody);
    make_slots(build, made.sections, made.section_count, section_count);
    made.rmack = rmack;
    make_slots(build, made.errors, made.error_count, error_count);
  });
}

int32_t KivPutTRCP_S15F18_M_SECNM_INFO(TRCP_S15F18_INFO* data, const char* rcpsecnm,
                                       int32_t count) {
  if (!data || !data->attribute_section) return -1;
  // A NULL name keeps the one that the section has.
  if (!rcpsecnm) rcpsecnm = data->attribute_section->rcpsecnm;
  return set_entry(data->attribute_section, kSection, section_of(rcpsecnm, count));
}

int32_t KivPutTRCP_M_SECNM_ATTR(TRCP_S15F18_INFO* data, const char* rcpattrid, uint32_t format,
                                int32_t count, const void* value) {
  return put_attribute(data ? data->attribute_section : nullptr, rcpattrid, format, count, value);
}

int32_t KivPutTRCP_S15F18_SECNM_INFO(TRCP_S15F18_INFO* data, const char* rcpsecnm, int32_t count) {
  if (!data) return -1;
  return add_entry(data->sections, data->section_count, kSection, section_of(rcpsecnm, count));
}

int32_t KivPutTRCP_SECNM_ATTR(TRCP_S15F18_INFO* data, int32_t index, const char* rcpattrid,
                              uint32_t format, int32_t count, const void* value) {
  TRCP_SECNM* section = data ? entry_at(data->sections, data->section_count, index) : nullptr;
  return put_attribute(section, rcpattrid, format, count, value);
}

int32_t KivPutTRCP_S15F18_ERR(TRCP_S15F18_INFO* data, uint32_t errcode, const char* errtext) {
  if (!data) return -1;
  return KivPutTERR_INFO_LIST(data->errors, data->error_count, errcode, errtext);
}

void KivFreeTRCP_S15F18_INFO(TRCP_S15F18_INFO* data) {
  if (!data) return;
  free_entry(data->attribute_section, KivFreeTRCP_SECNM);
  release(data->rcpbody);
  free_slots(data->sections, data->section_count, KivFreeTRCP_SECNM);
  free_errors(data->errors, data->error_count);
  *data = {};
}

// ---- Body codecs ----

int32_t KivEncodeS15F17(TKIV_MSG* msg, const TRCP_RETRIEVE_INFO* request) {
  return encode_body(msg, request, AfterFailure::go_on, put_request);
}

int32_t KivDecodeS15F17(TKIV_MSG* msg, TRCP_RETRIEVE_INFO* request) {
  return decode_body(msg, request, kRequest, From::start, get_request);
}

int32_t KivEncodeS15F18(TKIV_MSG* msg, const TRCP_S15F18_INFO* data) {
  return encode_body(msg, data, AfterFailure::go_on, put_recipe_data);
}

int32_t KivDecodeS15F18(TKIV_MSG* msg, TRCP_S15F18_INFO* data) {
  return decode_body(msg, data, kRecipeData, From::start, get_recipe_data);
}

int32_t KivDecodeTRCP_SECNM(TKIV_MSG* msg, char* /*scratch*/, TRCP_SECNM* section) {
  return decode_part(msg, section, kSection.mark, get_section_items);
}

// ---- Message calls ----

int32_t KIV_EncodeS15F17(uint8_t* buf, int32_t buflen, const TRCP_RETRIEVE_INFO* request,
                         uint32_t* outlen) {
  return encode_call(primary(15, 17), buf, buflen, outlen, KivEncodeS15F17, request);
}

int32_t KIV_DecodeS15F17(const uint8_t* buf, int32_t msglen, TRCP_RETRIEVE_INFO* request) {
  return decode_call(primary(15, 17), buf, msglen, KivDecodeS15F17, request);
}

int32_t KIV_EncodeS15F18(uint8_t* buf, int32_t buflen, const TRCP_S15F18_INFO* data,
                         uint32_t* outlen) {
  return encode_call(reply(15, 18), buf, buflen, outlen, KivEncodeS15F18, data);
}

int32_t KIV_DecodeS15F18(const uint8_t* buf, int32_t msglen, TRCP_S15F18_INFO* data) {
  return decode_call(reply(15, 18), buf, msglen, KivDecodeS15F18, data);
}
