<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>FirmwareUpdateStageDescription</name>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>지우는 중</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>지우기 실패</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>쓰는 중</translation>
    </message>
    <message>
        <source>Program failed</source>
        <translation>프로그래밍 실패</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>검증 중</translation>
    </message>
    <message>
        <source>Verify failed</source>
        <translation>검증 실패</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>성공</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
</context>
<context>
    <name>firmwareUpdate::FirmwareUpdateController</name>
    <message>
        <source>Firmware not loaded or not connected</source>
        <translation>펌웨어가 로드되지 않았거나 연결되지 않았습니다</translation>
    </message>
    <message>
        <source>The selected firmware bundle is invalid.</source>
        <translation>선택한 펌웨어 번들이 유효하지 않습니다.</translation>
    </message>
    <message>
        <source>The selected firmware bundle is not a regular file.</source>
        <translation>선택한 펌웨어 번들은 일반 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>Firmware bundle loaded
Build version: %1
Build time: %2
Models:
</source>
        <translation>펌웨어 번들을 로드했습니다
빌드 버전: %1
빌드 시간: %2
모델:
</translation>
    </message>
    <message>
        <source>Ready to update</source>
        <translation>업데이트 준비 완료</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>업데이트 중...</translation>
    </message>
    <message>
        <source>Timed out waiting for response</source>
        <translation>응답 대기 시간이 초과되었습니다</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>업데이트 실패</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>다시 시작하는 중...</translation>
    </message>
    <message>
        <source>The selected firmware file does not contain any firmware for this pump model.</source>
        <translation>선택한 펌웨어 파일에 이 펌프 모델용 펌웨어가 없습니다.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost before the pump reported any progress. The pump may need the update again.</source>
        <translation>펌웨어 업데이트가 완료되지 않음: 펌프가 진행 상황을 보고하기 전에 연결이 끊어졌습니다. 펌프를 다시 업데이트해야 할 수 있습니다.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost at %1 (%2%). The pump may need the update again.</source>
        <extracomment>%1: the stage the pump reported last, as the progress line names it (e.g. Programming), set in quotation marks as a name; %2: its progress in percent</extracomment>
        <translation>펌웨어 업데이트가 완료되지 않음: ‘%1’ 단계(%2%)에서 연결이 끊어졌습니다. 펌프를 다시 업데이트해야 할 수 있습니다.</translation>
    </message>
    <message>
        <source>The selected firmware bundle could not be opened.</source>
        <translation>선택한 펌웨어 번들을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: it refused the restart. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>펌웨어를 전송했지만 펌프가 재시작되지 않았습니다: 펌프가 재시작을 거부했습니다. 재시작될 때까지 이전 펌웨어로 작동합니다: &apos;펌프 재시작&apos; 버튼으로 새 펌웨어를 시작합니다.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: the restart could not be sent. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>펌웨어를 전송했지만 펌프가 재시작되지 않았습니다: 재시작을 보낼 수 없었습니다. 재시작될 때까지 이전 펌웨어로 작동합니다: &apos;펌프 재시작&apos; 버튼으로 새 펌웨어를 시작합니다.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: no answer from the pump. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>펌웨어를 전송했지만 재시작이 확인되지 않았습니다: 펌프의 응답이 없습니다. 재시작될 때까지 이전 펌웨어로 작동합니다: &apos;펌프 재시작&apos; 버튼으로 새 펌웨어를 시작합니다.</translation>
    </message>
</context>
</TS>
