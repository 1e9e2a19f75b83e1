<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Произошла непредвиденная ошибка</translation>
    </message>
</context>
<context>
    <name>BattleFile</name>
    <message>
        <source>The file is not a battle file of the expected size</source>
        <translation>Файл не является файлом сражения ожидаемого размера</translation>
    </message>
    <message>
        <source>File maybe locked by another application</source>
        <translation>Возможно, файл заблокирован другим приложением</translation>
    </message>
    <message>
        <source>Unable to save a copy of %1</source>
        <translation>Не удалось сохранить копию %1</translation>
    </message>
    <message>
        <source>Error saving file, file maybe locked by another application. Close any open apps or save under a different name</source>
        <translation>Ошибка при сохранении: возможно, файл заблокирован другим приложением. Закройте другие открытые приложения или сохраните файл под другим именем</translation>
    </message>
    <message>
        <source>Unable to load %1</source>
        <translation>Не удалось загрузить %1</translation>
    </message>
    <message>
        <source>File may be locked by another application</source>
        <translation>Возможно, файл заблокирован другим приложением</translation>
    </message>
</context>
<context>
    <name>MapConv</name>
    <message>
        <source>Cannot Locate The Following Files :</source>
        <translation>Не найдены следующие файлы :</translation>
    </message>
    <message>
        <source>Cannot Locate The Following Directories :</source>
        <translation>Не найдены следующие папки :</translation>
    </message>
</context>
<context>
    <name>MapDescriptor</name>
    <message>
        <source>Unable to find %1</source>
        <translation>Не удалось найти %1</translation>
    </message>
    <message>
        <source>Unable to obtain deployment size from %1</source>
        <translation>Не удалось определить размер зоны расстановки по файлу %1</translation>
    </message>
</context>
<context>
    <name>MapPicture</name>
    <message>
        <source>Error in Tga loading process</source>
        <translation>Ошибка при загрузке изображения TGA</translation>
    </message>
</context>
<context>
    <name>QtUi</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>TData</name>
    <message>
        <source>The folder does not exist.</source>
        <translation>Папка не существует.</translation>
    </message>
    <message>
        <source>This file or its folder is read-only. Choose another name.</source>
        <translation>Файл или его папка доступны только для чтения. Выберите другое имя.</translation>
    </message>
    <message>
        <source>Kv3 Battle Maker Game</source>
        <translation>Файл сражения Kv3</translation>
    </message>
    <message>
        <source>Kv3 Map File</source>
        <translation>Файл карты Kv3</translation>
    </message>
</context>
<context>
    <name>veldra::TfrmAbout</name>
    <message>
        <source>Authors :</source>
        <translation>Авторы :</translation>
    </message>
    <message>
        <source>Credits :</source>
        <translation>Создатели :</translation>
    </message>
    <message>
        <source>Original concept : %1</source>
        <translation>Исходная идея : %1</translation>
    </message>
    <message>
        <source>Kv2Tga conversion util</source>
        <translation>Конвертер изображений Kv2Tga</translation>
    </message>
    <message>
        <source>Support :</source>
        <translation>Помощь :</translation>
    </message>
</context>
</TS>
