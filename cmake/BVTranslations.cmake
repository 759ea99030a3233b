# bv_add_translations(<target> <catalogue>): compiles the catalogue's
# translations (translations/<catalogue>_<language>.ts) with lrelease and
# builds the .qm files into <target> as resources ":/i18n/<catalogue>_<language>.qm",
# where BVInstallTranslators (upgrade/BVTranslations.h) loads them.
# The list of languages is the one BVTranslatedLanguages() gives.
set(BV_TRANSLATED_LANGUAGES de fr)
function(bv_add_translations target catalogue)
  set(ts_files)
  foreach(language IN LISTS BV_TRANSLATED_LANGUAGES)
    list(APPEND ts_files ${PROJECT_SOURCE_DIR}/translations/${catalogue}_${language}.ts)
  endforeach()
  set(qm_dir ${CMAKE_CURRENT_BINARY_DIR}/i18n)
  set_source_files_properties(${ts_files} PROPERTIES OUTPUT_LOCATION ${qm_dir})
  # -nounfinished: a text not translated yet shows in English, never empty.
  qt_add_lrelease(${target} TS_FILES ${ts_files} NO_GLOBAL_TARGET
    LRELEASE_OPTIONS -silent -nounfinished
    QM_FILES_OUTPUT_VARIABLE qm_files)
  qt_add_resources(${target} "${catalogue}_translations" PREFIX "/i18n" BASE ${qm_dir}
    FILES ${qm_files})
endfunction()
