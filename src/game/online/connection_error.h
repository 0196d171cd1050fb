/*
 * Declares the game's own list of connection errors and the translation into it from the engine's
 * list.
 */
#pragma once

#include "engine/core/data/enum.h"
#include "engine/net/network_error.h"

namespace game {

// The names are the key to the translation: an engine error whose name is missing here becomes
// Unknown.
ENGINE_ENUM(ConnectionError, NoError, RSAPublicKeyMismatch, InvalidPassword, ConnectionFailed, TooManyConnectedPlayers,
            ConnectionBanned, AlreadyConnectedToServer, AlreadyConnectedToAnotherServer, CreateSocketOrThreadFailure,
            IncorrectParameters, EmptyConnectTarget, InternalDirectConnectFailed, NATTargetNotConnected,
            NATTargetConnectionLost, NATPunchthroughFailed, TimeoutOnJoin, Unknown);

namespace NetworkConnectionErrorExt {

/// The member of the same name, or `Unknown`.
ConnectionError AsGameConnectionError(engine::NetworkError error);

}  // namespace NetworkConnectionErrorExt

}  // namespace game
