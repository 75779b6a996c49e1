# cmake -DSITE=folder -DTEMPLATE=sw.js.in -P StampServiceWorker.cmake
# Writes SITE/sw.js from TEMPLATE with the list of the site's files and a version made of
# their contents: the browser takes a changed worker for a new version of the game.
file(GLOB files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files sw.js)
list(SORT files)
set(digests)
set(SITE_FILES "")
foreach(name IN LISTS files)
    file(SHA256 ${SITE}/${name} digest)
    string(APPEND digests "${name} ${digest}\n")
    string(APPEND SITE_FILES "    '${name}',\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
