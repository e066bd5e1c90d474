// The shared return-form engine.
export * from './lib/engine';
export * from './lib/engine/services';
export * from './lib/screens';
export * from './lib/tax';
export * from './lib/bridge/host-bridge.service';
export * from './lib/bridge/text-base64';
export * as HostApp from './lib/bridge/host/App';
export * from './lib/root/schedule-catalogue';
export * from './lib/root/session-vars';
export * from './lib/root/root.service';
export * from './lib/root/orvane-shared.service';
export * from './lib/root/orvane-live.service';
export * from './lib/root/dynamic-translate-loader';
export * from './lib/root/orvane-shared.component';
export * from './lib/root/blank-page.component';
export * from './lib/root/orvane-shared-routes';
export * from './lib/root/date-formats';
export * from './lib/root/orvane-shared.module';
