/*
 * Puts the local save, the cloud clients and the facade on one object, and gives the hub to the
 * two components that refer back to it.
 */
#include "content/scenes/connector.h"

#include "flow/ui_controller.h"
#include "online/connect_dynamo_db.h"
#include "online/connect_strage.h"
#include "platform/scene/scene.h"
#include "state/connect.h"
#include "state/connect_lambda.h"
#include "state/connect_local.h"

namespace velmora {

Connect& BuildConnector(Scene& scene, UIController& hub) {
    GameObject& connector = scene.create("Connector");
    connector.add<ConnectLocal>();
    connector.add<ConnectLambda>();
    connector.add<ConnectStrage>();
    connector.add<ConnectDynamoDB>()._uic = hub;
    // Added last, when the four clients are already on the object.
    Connect& connect = connector.add<Connect>();
    connect._uic = hub;
    return connect;
}

}  // namespace velmora
