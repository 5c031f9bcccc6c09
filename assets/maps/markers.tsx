<?xml version="1.0"?>
<tileset version="1.8" name="markers" tilewidth="24" tileheight="24" tilecount="405" columns="0">
 <tile id="0" type="HeroScript">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="28" source="markers/HeroScript.png" />
 </tile>
 <tile id="1" type="LevelStartScript">
  <properties />
  <image width="24" height="24" source="markers/LevelStartScript.png" />
 </tile>
 <tile id="2" type="LevelEndScript">
  <properties />
  <image width="24" height="24" source="markers/LevelEndScript.png" />
 </tile>
 <tile id="3" type="CameraInnerArea">
  <properties />
  <image width="24" height="24" source="markers/CameraInnerArea.png" />
 </tile>
 <tile id="4" type="CameraOuterArea">
  <properties />
  <image width="24" height="24" source="markers/CameraOuterArea.png" />
 </tile>
 <tile id="5" type="CameraLeftMargin">
  <properties />
  <image width="24" height="24" source="markers/CameraLeftMargin.png" />
 </tile>
 <tile id="6" type="CameraRightMargin">
  <properties />
  <image width="24" height="24" source="markers/CameraRightMargin.png" />
 </tile>
 <tile id="7" type="CollisionArea">
  <properties />
  <image width="24" height="24" source="markers/CollisionArea.png" />
 </tile>
 <tile id="8" type="DoorTopScript">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/DoorTopScript.png" />
 </tile>
 <tile id="9" type="DoorLeftScript">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/DoorLeftScript.png" />
 </tile>
 <tile id="10" type="DoorRightScript">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/DoorRightScript.png" />
 </tile>
 <tile id="11" type="DoorBottomScript">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/DoorBottomScript.png" />
 </tile>
 <tile id="12" type="InfoScript">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/InfoScript.png" />
 </tile>
 <tile id="13" type="SpikesCollisionScripts">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/SpikesCollisionScripts.png" />
 </tile>
 <tile id="14" type="WaterCollisionArea">
  <properties />
  <image width="24" height="24" source="markers/WaterCollisionArea.png" />
 </tile>
 <tile id="15" type="IceCollisionArea">
  <properties />
  <image width="24" height="24" source="markers/IceCollisionArea.png" />
 </tile>
 <tile id="16" type="LavaCollisionArea">
  <properties />
  <image width="24" height="24" source="markers/LavaCollisionArea.png" />
 </tile>
 <tile id="17" type="CastleSpikesCollisionScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/CastleSpikesCollisionScript1.png" />
 </tile>
 <tile id="18" type="CastleSpikesCollisionScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/CastleSpikesCollisionScript2.png" />
 </tile>
 <tile id="19" type="LevelCompleteCollisionScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/LevelCompleteCollisionScript1.png" />
 </tile>
 <tile id="20" type="TeleportBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="25" source="markers/TeleportBlockScript1.png" />
 </tile>
 <tile id="21" type="KeyCollisionScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/KeyCollisionScript1.png" />
 </tile>
 <tile id="22" type="MarketItemScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/MarketItemScript1.png" />
 </tile>
 <tile id="23" type="TestBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/TestBlockScript1.png" />
 </tile>
 <tile id="24" type="TestBlockScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/TestBlockScript2.png" />
 </tile>
 <tile id="25" type="TestBlockScript3">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="48" source="markers/TestBlockScript3.png" />
 </tile>
 <tile id="26" type="TestBlockScript4">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/TestBlockScript4.png" />
 </tile>
 <tile id="27" type="TestBlockScript5">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="28" source="markers/TestBlockScript5.png" />
 </tile>
 <tile id="28" type="HouseBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/HouseBlockScript1.png" />
 </tile>
 <tile id="29" type="HouseBlockScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/HouseBlockScript2.png" />
 </tile>
 <tile id="30" type="HouseBlockScript3">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/HouseBlockScript3.png" />
 </tile>
 <tile id="31" type="HouseBlockScript4">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/HouseBlockScript4.png" />
 </tile>
 <tile id="32" type="HouseBlockScript5">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/HouseBlockScript5.png" />
 </tile>
 <tile id="33" type="HouseBlockScript6">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/HouseBlockScript6.png" />
 </tile>
 <tile id="34" type="HouseBlockScript7">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="48" source="markers/HouseBlockScript7.png" />
 </tile>
 <tile id="35" type="HouseBlockScript8">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="48" source="markers/HouseBlockScript8.png" />
 </tile>
 <tile id="36" type="HouseBlockScript9">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/HouseBlockScript9.png" />
 </tile>
 <tile id="37" type="HouseBlockScript10">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="48" source="markers/HouseBlockScript10.png" />
 </tile>
 <tile id="38" type="TreeBlock1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/TreeBlock1.png" />
 </tile>
 <tile id="39" type="TreeBlock2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="61" source="markers/TreeBlock2.png" />
 </tile>
 <tile id="40" type="TreeBlock3">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="37" source="markers/TreeBlock3.png" />
 </tile>
 <tile id="41" type="TreeBlock4">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="61" source="markers/TreeBlock4.png" />
 </tile>
 <tile id="42" type="TreeBlock5">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="36" source="markers/TreeBlock5.png" />
 </tile>
 <tile id="43" type="TreeBlock6">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="40" source="markers/TreeBlock6.png" />
 </tile>
 <tile id="44" type="TreeBlock7">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="37" source="markers/TreeBlock7.png" />
 </tile>
 <tile id="45" type="TreeBlock8">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="61" source="markers/TreeBlock8.png" />
 </tile>
 <tile id="46" type="VasePurpleBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/VasePurpleBlockScript1.png" />
 </tile>
 <tile id="47" type="TrunkBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/TrunkBlockScript1.png" />
 </tile>
 <tile id="48" type="TrunkBlockScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/TrunkBlockScript2.png" />
 </tile>
 <tile id="49" type="TrunkBlockScript3">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="40" source="markers/TrunkBlockScript3.png" />
 </tile>
 <tile id="50" type="TrunkBlockScript4">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/TrunkBlockScript4.png" />
 </tile>
 <tile id="51" type="TrunkBlockScript5">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/TrunkBlockScript5.png" />
 </tile>
 <tile id="52" type="TrunkBlockScript6">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/TrunkBlockScript6.png" />
 </tile>
 <tile id="53" type="TrunkBlockScript7">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="48" source="markers/TrunkBlockScript7.png" />
 </tile>
 <tile id="54" type="GrassBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/GrassBlockScript1.png" />
 </tile>
 <tile id="55" type="GrassBlockScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/GrassBlockScript2.png" />
 </tile>
 <tile id="56" type="GardenBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="28" source="markers/GardenBlockScript1.png" />
 </tile>
 <tile id="57" type="MudBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="28" source="markers/MudBlockScript1.png" />
 </tile>
 <tile id="58" type="MudBlockScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="28" source="markers/MudBlockScript2.png" />
 </tile>
 <tile id="59" type="MudBlockScript3">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="28" source="markers/MudBlockScript3.png" />
 </tile>
 <tile id="60" type="MudBlockScript4">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/MudBlockScript4.png" />
 </tile>
 <tile id="61" type="MudBlockScript5">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/MudBlockScript5.png" />
 </tile>
 <tile id="62" type="MudBlockScript6">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="27" source="markers/MudBlockScript6.png" />
 </tile>
 <tile id="63" type="MudBlockScript7">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="48" source="markers/MudBlockScript7.png" />
 </tile>
 <tile id="64" type="RockBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/RockBlockScript1.png" />
 </tile>
 <tile id="65" type="FlowerBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="25" source="markers/FlowerBlockScript1.png" />
 </tile>
 <tile id="66" type="FlowerBlockScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="25" source="markers/FlowerBlockScript2.png" />
 </tile>
 <tile id="67" type="CaneBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="25" source="markers/CaneBlockScript1.png" />
 </tile>
 <tile id="68" type="CaneBlockScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="25" source="markers/CaneBlockScript2.png" />
 </tile>
 <tile id="69" type="CemeteryBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="28" source="markers/CemeteryBlockScript1.png" />
 </tile>
 <tile id="70" type="CemeteryBlockScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="40" source="markers/CemeteryBlockScript2.png" />
 </tile>
 <tile id="71" type="CemeteryBlockScript3">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/CemeteryBlockScript3.png" />
 </tile>
 <tile id="72" type="CemeteryBlockScript4">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="40" source="markers/CemeteryBlockScript4.png" />
 </tile>
 <tile id="73" type="CemeteryBlockScript5">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/CemeteryBlockScript5.png" />
 </tile>
 <tile id="74" type="CemeteryBlockScript6">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="48" source="markers/CemeteryBlockScript6.png" />
 </tile>
 <tile id="75" type="CemeteryBlockScript7">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="40" source="markers/CemeteryBlockScript7.png" />
 </tile>
 <tile id="76" type="CemeteryBlockScript8">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="48" source="markers/CemeteryBlockScript8.png" />
 </tile>
 <tile id="77" type="SkullBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/SkullBlockScript1.png" />
 </tile>
 <tile id="78" type="SkullBlockScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/SkullBlockScript2.png" />
 </tile>
 <tile id="79" type="WhiteFlowerBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/WhiteFlowerBlockScript1.png" />
 </tile>
 <tile id="80" type="EngineBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/EngineBlockScript1.png" />
 </tile>
 <tile id="81" type="EngineBlockScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="42" source="markers/EngineBlockScript2.png" />
 </tile>
 <tile id="82" type="EngineBlockScript3">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/EngineBlockScript3.png" />
 </tile>
 <tile id="83" type="EngineBlockScript4">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="51" source="markers/EngineBlockScript4.png" />
 </tile>
 <tile id="84" type="IceBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="28" source="markers/IceBlockScript1.png" />
 </tile>
 <tile id="85" type="MountainBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="31" source="markers/MountainBlockScript1.png" />
 </tile>
 <tile id="86" type="MountainBlockScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="31" source="markers/MountainBlockScript2.png" />
 </tile>
 <tile id="87" type="MountainBlockScript3">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="31" source="markers/MountainBlockScript3.png" />
 </tile>
 <tile id="88" type="MountainBlockScript4">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/MountainBlockScript4.png" />
 </tile>
 <tile id="89" type="MountainBlockScript5">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/MountainBlockScript5.png" />
 </tile>
 <tile id="90" type="MountainBlockScript6">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="31" source="markers/MountainBlockScript6.png" />
 </tile>
 <tile id="91" type="MountainBlockScript7">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="48" source="markers/MountainBlockScript7.png" />
 </tile>
 <tile id="92" type="MountainBlockScript8">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="55" source="markers/MountainBlockScript8.png" />
 </tile>
 <tile id="93" type="MountainBlockScript9">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="31" source="markers/MountainBlockScript9.png" />
 </tile>
 <tile id="94" type="MountainBlockScript10">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/MountainBlockScript10.png" />
 </tile>
 <tile id="95" type="SnowballBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/SnowballBlockScript1.png" />
 </tile>
 <tile id="96" type="SnowballBlockScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/SnowballBlockScript2.png" />
 </tile>
 <tile id="97" type="CastleBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/CastleBlockScript1.png" />
 </tile>
 <tile id="98" type="CastleBlockScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/CastleBlockScript2.png" />
 </tile>
 <tile id="99" type="CastleBlockScript3">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/CastleBlockScript3.png" />
 </tile>
 <tile id="100" type="CastleBlockScript4">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/CastleBlockScript4.png" />
 </tile>
 <tile id="101" type="CastleBlockScript5">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/CastleBlockScript5.png" />
 </tile>
 <tile id="102" type="CastleBlockScript6">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/CastleBlockScript6.png" />
 </tile>
 <tile id="103" type="CastleBlockScript7">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/CastleBlockScript7.png" />
 </tile>
 <tile id="104" type="CastleBlockScript8">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="49" source="markers/CastleBlockScript8.png" />
 </tile>
 <tile id="105" type="CastleBlockScript9">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="28" source="markers/CastleBlockScript9.png" />
 </tile>
 <tile id="106" type="CastleBlockScript10">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/CastleBlockScript10.png" />
 </tile>
 <tile id="107" type="CastleBlockScript11">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/CastleBlockScript11.png" />
 </tile>
 <tile id="108" type="CastleBlockScript12">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/CastleBlockScript12.png" />
 </tile>
 <tile id="109" type="CastleBlockScript13">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/CastleBlockScript13.png" />
 </tile>
 <tile id="110" type="CastleBlockScript14">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/CastleBlockScript14.png" />
 </tile>
 <tile id="111" type="CastleBlockScript15">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/CastleBlockScript15.png" />
 </tile>
 <tile id="112" type="CastleBlockScript16">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/CastleBlockScript16.png" />
 </tile>
 <tile id="113" type="CastleBlockScript17">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/CastleBlockScript17.png" />
 </tile>
 <tile id="114" type="CastleBlockScript18">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="30" source="markers/CastleBlockScript18.png" />
 </tile>
 <tile id="115" type="CastleBlockScript19">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="34" source="markers/CastleBlockScript19.png" />
 </tile>
 <tile id="116" type="ColumnBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="30" source="markers/ColumnBlockScript1.png" />
 </tile>
 <tile id="117" type="GlassBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/GlassBlockScript1.png" />
 </tile>
 <tile id="118" type="GlassBlockScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/GlassBlockScript2.png" />
 </tile>
 <tile id="119" type="ArcadeBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="28" source="markers/ArcadeBlockScript1.png" />
 </tile>
 <tile id="120" type="ArcadeBlockScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="28" source="markers/ArcadeBlockScript2.png" />
 </tile>
 <tile id="121" type="ArcadeBlockScript3">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="34" source="markers/ArcadeBlockScript3.png" />
 </tile>
 <tile id="122" type="ArcadeBlockScript4">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="40" source="markers/ArcadeBlockScript4.png" />
 </tile>
 <tile id="123" type="BushBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/BushBlockScript1.png" />
 </tile>
 <tile id="124" type="BushBlockScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/BushBlockScript2.png" />
 </tile>
 <tile id="125" type="BushBlockScript3">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/BushBlockScript3.png" />
 </tile>
 <tile id="126" type="BushBlockScript4">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/BushBlockScript4.png" />
 </tile>
 <tile id="127" type="BushBlockScript5">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/BushBlockScript5.png" />
 </tile>
 <tile id="128" type="BushBlockScript6">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/BushBlockScript6.png" />
 </tile>
 <tile id="129" type="BushBlockScript7">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/BushBlockScript7.png" />
 </tile>
 <tile id="130" type="BushBlockScript8">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="50" source="markers/BushBlockScript8.png" />
 </tile>
 <tile id="131" type="BushBlockScript9">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/BushBlockScript9.png" />
 </tile>
 <tile id="132" type="BushBlockScript10">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/BushBlockScript10.png" />
 </tile>
 <tile id="133" type="BushBlockScript11">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/BushBlockScript11.png" />
 </tile>
 <tile id="134" type="BushBlockScript12">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/BushBlockScript12.png" />
 </tile>
 <tile id="135" type="BushBlockScript13">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/BushBlockScript13.png" />
 </tile>
 <tile id="136" type="BushBlockScript14">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/BushBlockScript14.png" />
 </tile>
 <tile id="137" type="BushBlockScript15">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/BushBlockScript15.png" />
 </tile>
 <tile id="138" type="BushBlockScript16">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="28" source="markers/BushBlockScript16.png" />
 </tile>
 <tile id="139" type="BushBlockScript17">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="27" source="markers/BushBlockScript17.png" />
 </tile>
 <tile id="140" type="FoodBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/FoodBlockScript1.png" />
 </tile>
 <tile id="141" type="FoodBlockScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/FoodBlockScript2.png" />
 </tile>
 <tile id="142" type="FoodBlockScript3">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/FoodBlockScript3.png" />
 </tile>
 <tile id="143" type="FoodBlockScript4">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/FoodBlockScript4.png" />
 </tile>
 <tile id="144" type="FoodBlockScript5">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/FoodBlockScript5.png" />
 </tile>
 <tile id="145" type="FoodBlockScript6">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/FoodBlockScript6.png" />
 </tile>
 <tile id="146" type="FoodBlockScript7">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/FoodBlockScript7.png" />
 </tile>
 <tile id="147" type="FoodBlockScript8">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/FoodBlockScript8.png" />
 </tile>
 <tile id="148" type="FoodBlockScript9">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/FoodBlockScript9.png" />
 </tile>
 <tile id="149" type="FoodBlockScript10">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="25" source="markers/FoodBlockScript10.png" />
 </tile>
 <tile id="150" type="FoodBlockScript11">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/FoodBlockScript11.png" />
 </tile>
 <tile id="151" type="FoodBlockScript12">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/FoodBlockScript12.png" />
 </tile>
 <tile id="152" type="FoodBlockScript13">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/FoodBlockScript13.png" />
 </tile>
 <tile id="153" type="FoodBlockScript14">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/FoodBlockScript14.png" />
 </tile>
 <tile id="154" type="FoodBlockScript15">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/FoodBlockScript15.png" />
 </tile>
 <tile id="155" type="FoodBlockScript16">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="26" source="markers/FoodBlockScript16.png" />
 </tile>
 <tile id="156" type="FoodBlockScript17">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/FoodBlockScript17.png" />
 </tile>
 <tile id="157" type="FoodBlockScript18">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/FoodBlockScript18.png" />
 </tile>
 <tile id="158" type="FoodBlockScript19">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/FoodBlockScript19.png" />
 </tile>
 <tile id="159" type="FoodBlockScript20">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/FoodBlockScript20.png" />
 </tile>
 <tile id="160" type="FoodBlockScript21">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="25" source="markers/FoodBlockScript21.png" />
 </tile>
 <tile id="161" type="FoodBlockScript22">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/FoodBlockScript22.png" />
 </tile>
 <tile id="162" type="FoodBlockScript23">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/FoodBlockScript23.png" />
 </tile>
 <tile id="163" type="FoodBlockScript24">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="26" source="markers/FoodBlockScript24.png" />
 </tile>
 <tile id="164" type="FoodBlockScript25">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/FoodBlockScript25.png" />
 </tile>
 <tile id="165" type="FoodBlockScript26">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/FoodBlockScript26.png" />
 </tile>
 <tile id="166" type="FoodBlockScript27">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/FoodBlockScript27.png" />
 </tile>
 <tile id="167" type="CityBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/CityBlockScript1.png" />
 </tile>
 <tile id="168" type="CityBlockScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="61" source="markers/CityBlockScript2.png" />
 </tile>
 <tile id="169" type="BenchBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="26" source="markers/BenchBlockScript1.png" />
 </tile>
 <tile id="170" type="FountainTileScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="27" source="markers/FountainTileScript1.png" />
 </tile>
 <tile id="171" type="FountainTileScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/FountainTileScript2.png" />
 </tile>
 <tile id="172" type="StarBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="28" source="markers/StarBlockScript1.png" />
 </tile>
 <tile id="173" type="DeskBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/DeskBlockScript1.png" />
 </tile>
 <tile id="174" type="DeskBlockScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/DeskBlockScript2.png" />
 </tile>
 <tile id="175" type="DeskBlockScript3">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/DeskBlockScript3.png" />
 </tile>
 <tile id="176" type="DeskBlockScript4">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/DeskBlockScript4.png" />
 </tile>
 <tile id="177" type="DeskBlockScript5">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/DeskBlockScript5.png" />
 </tile>
 <tile id="178" type="DeskBlockScript6">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/DeskBlockScript6.png" />
 </tile>
 <tile id="179" type="DeskBlockScript7">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/DeskBlockScript7.png" />
 </tile>
 <tile id="180" type="DeskBlockScript8">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="49" source="markers/DeskBlockScript8.png" />
 </tile>
 <tile id="181" type="DeskBlockScript9">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="25" source="markers/DeskBlockScript9.png" />
 </tile>
 <tile id="182" type="DeskBlockScript10">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/DeskBlockScript10.png" />
 </tile>
 <tile id="183" type="DeskBlockScript11">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/DeskBlockScript11.png" />
 </tile>
 <tile id="184" type="DeskBlockScript12">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/DeskBlockScript12.png" />
 </tile>
 <tile id="185" type="DeskBlockScript13">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/DeskBlockScript13.png" />
 </tile>
 <tile id="186" type="DeskBlockScript14">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/DeskBlockScript14.png" />
 </tile>
 <tile id="187" type="DeskBlockScript15">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/DeskBlockScript15.png" />
 </tile>
 <tile id="188" type="DeskBlockScript16">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/DeskBlockScript16.png" />
 </tile>
 <tile id="189" type="DeskBlockScript17">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/DeskBlockScript17.png" />
 </tile>
 <tile id="190" type="DeskBlockScript18">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="35" source="markers/DeskBlockScript18.png" />
 </tile>
 <tile id="191" type="DeskBlockScript19">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="25" source="markers/DeskBlockScript19.png" />
 </tile>
 <tile id="192" type="DeskBlockScript20">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/DeskBlockScript20.png" />
 </tile>
 <tile id="193" type="OfficeBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="37" source="markers/OfficeBlockScript1.png" />
 </tile>
 <tile id="194" type="OfficeBlockScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/OfficeBlockScript2.png" />
 </tile>
 <tile id="195" type="LockedBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="28" source="markers/LockedBlockScript1.png" />
 </tile>
 <tile id="196" type="LockedBlockScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="28" source="markers/LockedBlockScript2.png" />
 </tile>
 <tile id="197" type="BoxBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="25" source="markers/BoxBlockScript1.png" />
 </tile>
 <tile id="198" type="BoxBlockScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="25" source="markers/BoxBlockScript2.png" />
 </tile>
 <tile id="199" type="ArcadeHorBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="48" height="28" source="markers/ArcadeHorBlockScript1.png" />
 </tile>
 <tile id="200" type="ArcadeHorBlockScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="48" height="34" source="markers/ArcadeHorBlockScript2.png" />
 </tile>
 <tile id="201" type="ArcadeVerBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="52" source="markers/ArcadeVerBlockScript1.png" />
 </tile>
 <tile id="202" type="ArcadeVerBlockScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="58" source="markers/ArcadeVerBlockScript2.png" />
 </tile>
 <tile id="203" type="UmbrellaBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/UmbrellaBlockScript1.png" />
 </tile>
 <tile id="204" type="UmbrellaBlockScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/UmbrellaBlockScript2.png" />
 </tile>
 <tile id="205" type="LockBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/LockBlockScript1.png" />
 </tile>
 <tile id="206" type="TableBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/TableBlockScript1.png" />
 </tile>
 <tile id="207" type="TableBlockScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/TableBlockScript2.png" />
 </tile>
 <tile id="208" type="TableBlockScript3">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/TableBlockScript3.png" />
 </tile>
 <tile id="209" type="TableBlockScript4">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/TableBlockScript4.png" />
 </tile>
 <tile id="210" type="TableBlockScript5">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/TableBlockScript5.png" />
 </tile>
 <tile id="211" type="TableBlockScript6">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/TableBlockScript6.png" />
 </tile>
 <tile id="212" type="TableBlockScript7">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/TableBlockScript7.png" />
 </tile>
 <tile id="213" type="TableBlockScript8">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="50" source="markers/TableBlockScript8.png" />
 </tile>
 <tile id="214" type="TableBlockScript9">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="26" source="markers/TableBlockScript9.png" />
 </tile>
 <tile id="215" type="TableBlockScript10">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/TableBlockScript10.png" />
 </tile>
 <tile id="216" type="TableBlockScript11">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/TableBlockScript11.png" />
 </tile>
 <tile id="217" type="TableBlockScript12">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="32" source="markers/TableBlockScript12.png" />
 </tile>
 <tile id="218" type="TableBlockScript13">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/TableBlockScript13.png" />
 </tile>
 <tile id="219" type="TableBlockScript14">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/TableBlockScript14.png" />
 </tile>
 <tile id="220" type="TableBlockScript15">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/TableBlockScript15.png" />
 </tile>
 <tile id="221" type="TableBlockScript16">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="30" source="markers/TableBlockScript16.png" />
 </tile>
 <tile id="222" type="TableBlockScript17">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="27" source="markers/TableBlockScript17.png" />
 </tile>
 <tile id="223" type="TableBlockScript18">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="31" source="markers/TableBlockScript18.png" />
 </tile>
 <tile id="224" type="TableBlockScript19">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="62" source="markers/TableBlockScript19.png" />
 </tile>
 <tile id="225" type="ChairBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="27" source="markers/ChairBlockScript1.png" />
 </tile>
 <tile id="226" type="CandleBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="24" />
  </properties>
  <image width="24" height="43" source="markers/CandleBlockScript1.png" />
 </tile>
 <tile id="227" type="SpikeBlockScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="31" source="markers/SpikeBlockScript1.png" />
 </tile>
 <tile id="228" type="ShopNPCScript1">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="28" source="markers/ShopNPCScript1.png" />
 </tile>
 <tile id="229" type="ChickenNPCScript1">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/ChickenNPCScript1.png" />
 </tile>
 <tile id="230" type="OldManNPCScript1">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="25" source="markers/OldManNPCScript1.png" />
 </tile>
 <tile id="231" type="WoodCutterNPCScript1">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="28" source="markers/WoodCutterNPCScript1.png" />
 </tile>
 <tile id="232" type="FishermanNPCScript1">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="28" source="markers/FishermanNPCScript1.png" />
 </tile>
 <tile id="233" type="GraveyardNPCScript1">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="28" source="markers/GraveyardNPCScript1.png" />
 </tile>
 <tile id="234" type="OldWomanNPCScript1">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="27" source="markers/OldWomanNPCScript1.png" />
 </tile>
 <tile id="235" type="MasterNPCScript1">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="28" source="markers/MasterNPCScript1.png" />
 </tile>
 <tile id="236" type="GhostScript1">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="29" source="markers/GhostScript1.png" />
 </tile>
 <tile id="237" type="LampScript1">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="29" source="markers/LampScript1.png" />
 </tile>
 <tile id="238" type="OneEyedGuyScript1">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="27" source="markers/OneEyedGuyScript1.png" />
 </tile>
 <tile id="239" type="DarumaDollScript1">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="26" source="markers/DarumaDollScript1.png" />
 </tile>
 <tile id="240" type="BambooEnemyScript1">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="28" source="markers/BambooEnemyScript1.png" />
 </tile>
 <tile id="241" type="BambooEnemyScript2">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="28" source="markers/BambooEnemyScript2.png" />
 </tile>
 <tile id="242" type="BoarEnemyScript1">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="25" source="markers/BoarEnemyScript1.png" />
 </tile>
 <tile id="243" type="WallEnemyScript1">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="32" source="markers/WallEnemyScript1.png" />
 </tile>
 <tile id="244" type="MudEnemyScript1">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/MudEnemyScript1.png" />
 </tile>
 <tile id="245" type="KoiCarpScript1">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/KoiCarpScript1.png" />
 </tile>
 <tile id="246" type="KappaScript1">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="27" source="markers/KappaScript1.png" />
 </tile>
 <tile id="247" type="SkeletonScript1">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="29" source="markers/SkeletonScript1.png" />
 </tile>
 <tile id="248" type="SkeletonScript2">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="29" source="markers/SkeletonScript2.png" />
 </tile>
 <tile id="249" type="OniScript1">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="30" source="markers/OniScript1.png" />
 </tile>
 <tile id="250" type="PurpleGhostScript1">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="30" source="markers/PurpleGhostScript1.png" />
 </tile>
 <tile id="251" type="RockEnemyScript1">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="25" source="markers/RockEnemyScript1.png" />
 </tile>
 <tile id="252" type="RockEnemyScript2">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="25" source="markers/RockEnemyScript2.png" />
 </tile>
 <tile id="253" type="RedOniEnemyScript1">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="30" source="markers/RedOniEnemyScript1.png" />
 </tile>
 <tile id="254" type="BirdEnemyScript1">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="27" source="markers/BirdEnemyScript1.png" />
 </tile>
 <tile id="255" type="LongNeckLadyEnemyScript1">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="32" source="markers/LongNeckLadyEnemyScript1.png" />
 </tile>
 <tile id="256" type="FireEnemyScript1">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="31" source="markers/FireEnemyScript1.png" />
 </tile>
 <tile id="257" type="FireEnemyScript2">
  <properties>
   <property name="originX" type="int" value="12" />
   <property name="originY" type="int" value="12" />
   <property name="turns" type="bool" value="true" />
  </properties>
  <image width="24" height="31" source="markers/FireEnemyScript2.png" />
 </tile>
 <tile id="258" type="LampDecorationScript">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="48" />
  </properties>
  <image width="72" height="48" source="markers/LampDecorationScript.png" />
 </tile>
 <tile id="259" type="LeavesDecorationScript">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="48" height="24" source="markers/LeavesDecorationScript.png" />
 </tile>
 <tile id="260" type="FireflyDecorationScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="28" source="markers/FireflyDecorationScript1.png" />
 </tile>
 <tile id="261" type="FireflyDecorationScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="28" source="markers/FireflyDecorationScript2.png" />
 </tile>
 <tile id="262" type="WaterfallDecorationScript">
  <properties />
  <image width="24" height="24" source="markers/WaterfallDecorationScript.png" />
 </tile>
 <tile id="263" type="FogDecorationScript1">
  <properties>
   <property name="originX" type="int" value="24" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="21" />
   <property name="mirroredOriginY" type="int" value="7" />
  </properties>
  <image width="48" height="31" source="markers/FogDecorationScript1.png" />
 </tile>
 <tile id="264" type="FogDecorationScript2">
  <properties>
   <property name="originX" type="int" value="24" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="28" />
   <property name="mirroredOriginY" type="int" value="7" />
  </properties>
  <image width="48" height="31" source="markers/FogDecorationScript2.png" />
 </tile>
 <tile id="265" type="FogDecorationScript3">
  <properties>
   <property name="originX" type="int" value="24" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="25" />
   <property name="mirroredOriginY" type="int" value="7" />
  </properties>
  <image width="48" height="31" source="markers/FogDecorationScript3.png" />
 </tile>
 <tile id="266" type="FlowerDecorationScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="24" height="24" source="markers/FlowerDecorationScript1.png" />
 </tile>
 <tile id="267" type="ClothDecorationScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="48" />
  </properties>
  <image width="24" height="48" source="markers/ClothDecorationScript1.png" />
 </tile>
 <tile id="268" type="ClothDecorationScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="48" height="24" source="markers/ClothDecorationScript2.png" />
 </tile>
 <tile id="269" type="FountainDecorationScript1">
  <properties>
   <property name="originX" type="int" value="24" />
   <property name="originY" type="int" value="24" />
  </properties>
  <image width="48" height="55" source="markers/FountainDecorationScript1.png" />
 </tile>
 <tile id="270" type="OfficeDecorationScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="16" />
  </properties>
  <image width="24" height="24" source="markers/OfficeDecorationScript1.png" />
 </tile>
 <tile id="271" type="OfficeDecorationScript2">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="16" />
  </properties>
  <image width="24" height="24" source="markers/OfficeDecorationScript2.png" />
 </tile>
 <tile id="272" type="FlagDecorationScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="64" />
  </properties>
  <image width="24" height="24" source="markers/FlagDecorationScript1.png" />
 </tile>
 <tile id="273" type="ForkDecorationScript1">
  <properties>
   <property name="originX" type="int" value="0" />
   <property name="originY" type="int" value="24" />
   <property name="mirroredOriginX" type="int" value="24" />
   <property name="mirroredOriginY" type="int" value="48" />
  </properties>
  <image width="24" height="24" source="markers/ForkDecorationScript1.png" />
 </tile>
 <tile id="274" type="Background1Element1">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/Background1Element1.png" />
 </tile>
 <tile id="275" type="Background1Element2">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/Background1Element2.png" />
 </tile>
 <tile id="276" type="Background1Element3">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="32" height="24" source="markers/Background1Element3.png" />
 </tile>
 <tile id="277" type="Background1Element4">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="40" height="26" source="markers/Background1Element4.png" />
 </tile>
 <tile id="278" type="Background1Element5">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="15" height="15" source="markers/Background1Element5.png" />
 </tile>
 <tile id="279" type="Background1Element6">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="42" source="markers/Background1Element6.png" />
 </tile>
 <tile id="280" type="Background1Element7">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="32" height="22" source="markers/Background1Element7.png" />
 </tile>
 <tile id="281" type="Background1Element8">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/Background1Element8.png" />
 </tile>
 <tile id="282" type="Background1Element9">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/Background1Element9.png" />
 </tile>
 <tile id="283" type="Background1Element10">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/Background1Element10.png" />
 </tile>
 <tile id="284" type="Background1Element11">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="48" height="24" source="markers/Background1Element11.png" />
 </tile>
 <tile id="285" type="Background1Element12">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/Background1Element12.png" />
 </tile>
 <tile id="286" type="Background1Element13">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="48" height="24" source="markers/Background1Element13.png" />
 </tile>
 <tile id="287" type="Background1Element14">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="19" height="30" source="markers/Background1Element14.png" />
 </tile>
 <tile id="288" type="Background1Element15">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="22" height="24" source="markers/Background1Element15.png" />
 </tile>
 <tile id="289" type="Background1Element16">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/Background1Element16.png" />
 </tile>
 <tile id="290" type="Background1Element17">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/Background1Element17.png" />
 </tile>
 <tile id="291" type="BackgroundOuterTile1">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundOuterTile1.png" />
 </tile>
 <tile id="292" type="BackgroundOuterTile2">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundOuterTile2.png" />
 </tile>
 <tile id="293" type="BackgroundOuterTile3">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundOuterTile3.png" />
 </tile>
 <tile id="294" type="BackgroundOuterTile4">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="75" source="markers/BackgroundOuterTile4.png" />
 </tile>
 <tile id="295" type="BackgroundOuterTile5">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="48" height="44" source="markers/BackgroundOuterTile5.png" />
 </tile>
 <tile id="296" type="BackgroundOuterTile6">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundOuterTile6.png" />
 </tile>
 <tile id="297" type="BackgroundGrassTile1">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="72" height="72" source="markers/BackgroundGrassTile1.png" />
 </tile>
 <tile id="298" type="BackgroundGrassTile2">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="72" height="72" source="markers/BackgroundGrassTile2.png" />
 </tile>
 <tile id="299" type="BackgroundGrassTile3">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundGrassTile3.png" />
 </tile>
 <tile id="300" type="BackgroundGrassTile4">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundGrassTile4.png" />
 </tile>
 <tile id="301" type="BackgroundGrassTile5">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundGrassTile5.png" />
 </tile>
 <tile id="302" type="BackgroundGrassTile6">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundGrassTile6.png" />
 </tile>
 <tile id="303" type="BackgroundGrassTile7">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundGrassTile7.png" />
 </tile>
 <tile id="304" type="BackgroundGrassTile8">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundGrassTile8.png" />
 </tile>
 <tile id="305" type="BackgroundGrassTile9">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="72" height="72" source="markers/BackgroundGrassTile9.png" />
 </tile>
 <tile id="306" type="BackgroundTile1">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="176" height="224" source="markers/BackgroundTile1.png" />
 </tile>
 <tile id="307" type="BackgroundTile2">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="176" height="224" source="markers/BackgroundTile2.png" />
 </tile>
 <tile id="308" type="BackgroundPetal1">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundPetal1.png" />
 </tile>
 <tile id="309" type="BackgroundPetal2">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundPetal2.png" />
 </tile>
 <tile id="310" type="BackgroundTatamiTile1">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundTatamiTile1.png" />
 </tile>
 <tile id="311" type="BackgroundTatamiTile2">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundTatamiTile2.png" />
 </tile>
 <tile id="312" type="BackgroundTatamiTile3">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundTatamiTile3.png" />
 </tile>
 <tile id="313" type="BackgroundTatamiTile4">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundTatamiTile4.png" />
 </tile>
 <tile id="314" type="BackgroundTatamiTile5">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundTatamiTile5.png" />
 </tile>
 <tile id="315" type="BackgroundPillowTile1">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundPillowTile1.png" />
 </tile>
 <tile id="316" type="BackgroundWoodTile1">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundWoodTile1.png" />
 </tile>
 <tile id="317" type="BackgroundWoodTile2">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundWoodTile2.png" />
 </tile>
 <tile id="318" type="BackgroundWoodTile3">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundWoodTile3.png" />
 </tile>
 <tile id="319" type="Background2Element1">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="75" source="markers/Background2Element1.png" />
 </tile>
 <tile id="320" type="Background2Element2">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="48" height="34" source="markers/Background2Element2.png" />
 </tile>
 <tile id="321" type="Background2Element3">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/Background2Element3.png" />
 </tile>
 <tile id="322" type="Background2Element4">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="48" height="36" source="markers/Background2Element4.png" />
 </tile>
 <tile id="323" type="BackgroundKomorebiTile1">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundKomorebiTile1.png" />
 </tile>
 <tile id="324" type="BackgroundKomorebiTile2">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="48" height="48" source="markers/BackgroundKomorebiTile2.png" />
 </tile>
 <tile id="325" type="BackgroundKomorebiTile3">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="48" height="48" source="markers/BackgroundKomorebiTile3.png" />
 </tile>
 <tile id="326" type="BackgroundKomorebiTile4">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="48" height="48" source="markers/BackgroundKomorebiTile4.png" />
 </tile>
 <tile id="327" type="BackgroundKomorebiShadow1">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="72" height="72" source="markers/BackgroundKomorebiShadow1.png" />
 </tile>
 <tile id="328" type="BackgroundSwamp1">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundSwamp1.png" />
 </tile>
 <tile id="329" type="BackgroundSwamp2">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundSwamp2.png" />
 </tile>
 <tile id="330" type="BackgroundDeepWaterTile1">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundDeepWaterTile1.png" />
 </tile>
 <tile id="331" type="BackgroundDeepWaterTile2">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundDeepWaterTile2.png" />
 </tile>
 <tile id="332" type="BackgroundDeepWaterTile3">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundDeepWaterTile3.png" />
 </tile>
 <tile id="333" type="BackgroundDeepWaterTile4">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundDeepWaterTile4.png" />
 </tile>
 <tile id="334" type="BackgroundDeepWaterTile5">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundDeepWaterTile5.png" />
 </tile>
 <tile id="335" type="BackgroundDeepWaterTile6">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundDeepWaterTile6.png" />
 </tile>
 <tile id="336" type="BackgroundDeepWaterTile7">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundDeepWaterTile7.png" />
 </tile>
 <tile id="337" type="BackgroundDeepWaterTile8">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundDeepWaterTile8.png" />
 </tile>
 <tile id="338" type="BackgroundDeepWaterTile9">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundDeepWaterTile9.png" />
 </tile>
 <tile id="339" type="BackgroundDeepWaterTile10">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundDeepWaterTile10.png" />
 </tile>
 <tile id="340" type="BackgroundDeepWaterTile11">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundDeepWaterTile11.png" />
 </tile>
 <tile id="341" type="BackgroundDeepWaterTile12">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundDeepWaterTile12.png" />
 </tile>
 <tile id="342" type="BackgroundWave1">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="96" height="8" source="markers/BackgroundWave1.png" />
 </tile>
 <tile id="343" type="Background4Tile1">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="72" height="72" source="markers/Background4Tile1.png" />
 </tile>
 <tile id="344" type="Background4Tile2">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="72" height="72" source="markers/Background4Tile2.png" />
 </tile>
 <tile id="345" type="Background5Tile1">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="176" height="224" source="markers/Background5Tile1.png" />
 </tile>
 <tile id="346" type="Background5Tile2">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="176" height="224" source="markers/Background5Tile2.png" />
 </tile>
 <tile id="347" type="BackgroundSnowTile1">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundSnowTile1.png" />
 </tile>
 <tile id="348" type="BackgroundSnowTile2">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundSnowTile2.png" />
 </tile>
 <tile id="349" type="BackgroundSnowTile3">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundSnowTile3.png" />
 </tile>
 <tile id="350" type="BackgroundSnowTile4">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundSnowTile4.png" />
 </tile>
 <tile id="351" type="BackgroundSnowTile5">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundSnowTile5.png" />
 </tile>
 <tile id="352" type="BackgroundSnowTile6">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundSnowTile6.png" />
 </tile>
 <tile id="353" type="BackgroundSnowTile7">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundSnowTile7.png" />
 </tile>
 <tile id="354" type="BackgroundSnowTile8">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundSnowTile8.png" />
 </tile>
 <tile id="355" type="BackgroundSnowTile9">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundSnowTile9.png" />
 </tile>
 <tile id="356" type="Background5Element3">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/Background5Element3.png" />
 </tile>
 <tile id="357" type="Background5Element4">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/Background5Element4.png" />
 </tile>
 <tile id="358" type="Background5Element5">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="48" height="36" source="markers/Background5Element5.png" />
 </tile>
 <tile id="359" type="BackgroundIceTile1">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundIceTile1.png" />
 </tile>
 <tile id="360" type="BackgroundIceTile2">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundIceTile2.png" />
 </tile>
 <tile id="361" type="BackgroundIceTile3">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundIceTile3.png" />
 </tile>
 <tile id="362" type="BackgroundIceTile4">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundIceTile4.png" />
 </tile>
 <tile id="363" type="BackgroundIceTile5">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundIceTile5.png" />
 </tile>
 <tile id="364" type="BackgroundIceTile6">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundIceTile6.png" />
 </tile>
 <tile id="365" type="BackgroundIceTile7">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundIceTile7.png" />
 </tile>
 <tile id="366" type="BackgroundIceTile8">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundIceTile8.png" />
 </tile>
 <tile id="367" type="BackgroundIceTile9">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundIceTile9.png" />
 </tile>
 <tile id="368" type="BackgroundIceTile10">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundIceTile10.png" />
 </tile>
 <tile id="369" type="Background6Tile1">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="48" height="48" source="markers/Background6Tile1.png" />
 </tile>
 <tile id="370" type="Background6Tile2">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="48" height="48" source="markers/Background6Tile2.png" />
 </tile>
 <tile id="371" type="BackgroundLavaTile1">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundLavaTile1.png" />
 </tile>
 <tile id="372" type="BackgroundLavaTile2">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundLavaTile2.png" />
 </tile>
 <tile id="373" type="BackgroundLavaTile3">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundLavaTile3.png" />
 </tile>
 <tile id="374" type="BackgroundLavaTile4">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundLavaTile4.png" />
 </tile>
 <tile id="375" type="BackgroundLavaTile5">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundLavaTile5.png" />
 </tile>
 <tile id="376" type="BackgroundParkTile1">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="176" height="224" source="markers/BackgroundParkTile1.png" />
 </tile>
 <tile id="377" type="BackgroundParkTile2">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="176" height="224" source="markers/BackgroundParkTile2.png" />
 </tile>
 <tile id="378" type="BackgroundParkTile3">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundParkTile3.png" />
 </tile>
 <tile id="379" type="BackgroundParkTile4">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundParkTile4.png" />
 </tile>
 <tile id="380" type="BackgroundParkTile5">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundParkTile5.png" />
 </tile>
 <tile id="381" type="BackgroundParkTile6">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundParkTile6.png" />
 </tile>
 <tile id="382" type="CarpetScript1">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="48" height="48" source="markers/CarpetScript1.png" />
 </tile>
 <tile id="383" type="CarpetScript2">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="176" height="224" source="markers/CarpetScript2.png" />
 </tile>
 <tile id="384" type="CarpetScript3">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="176" height="224" source="markers/CarpetScript3.png" />
 </tile>
 <tile id="385" type="CarpetScript4">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="48" height="48" source="markers/CarpetScript4.png" />
 </tile>
 <tile id="386" type="CarpetScript5">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="48" height="36" source="markers/CarpetScript5.png" />
 </tile>
 <tile id="387" type="CarpetScript6">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/CarpetScript6.png" />
 </tile>
 <tile id="388" type="CarpetScript7">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="48" height="24" source="markers/CarpetScript7.png" />
 </tile>
 <tile id="389" type="BackgroundShell1">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundShell1.png" />
 </tile>
 <tile id="390" type="BackgroundShell2">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundShell2.png" />
 </tile>
 <tile id="391" type="BackgroundShell3">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundShell3.png" />
 </tile>
 <tile id="392" type="BackgroundShell4">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundShell4.png" />
 </tile>
 <tile id="393" type="BackgroundPlank1">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundPlank1.png" />
 </tile>
 <tile id="394" type="BackgroundPlank2">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundPlank2.png" />
 </tile>
 <tile id="395" type="RedCarpetScript1">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/RedCarpetScript1.png" />
 </tile>
 <tile id="396" type="RedCarpetScript2">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/RedCarpetScript2.png" />
 </tile>
 <tile id="397" type="RedCarpetScript3">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/RedCarpetScript3.png" />
 </tile>
 <tile id="398" type="RedCarpetScript4">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/RedCarpetScript4.png" />
 </tile>
 <tile id="399" type="RedCarpetScript5">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/RedCarpetScript5.png" />
 </tile>
 <tile id="400" type="RedCarpetScript6">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/RedCarpetScript6.png" />
 </tile>
 <tile id="401" type="RedCarpetScript7">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/RedCarpetScript7.png" />
 </tile>
 <tile id="402" type="RedCarpetScript8">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="72" height="48" source="markers/RedCarpetScript8.png" />
 </tile>
 <tile id="403" type="BackgroundCrack1">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundCrack1.png" />
 </tile>
 <tile id="404" type="BackgroundCrack2">
  <properties>
   <property name="mirrors" type="bool" value="true" />
  </properties>
  <image width="24" height="24" source="markers/BackgroundCrack2.png" />
 </tile>
</tileset>
