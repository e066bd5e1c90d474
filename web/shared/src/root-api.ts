// What the shell's eagerly loaded code takes from the engine. The full
// 'orvane-shared' entry also re-exports the engine's screens, flow pages and
// the grid library; importing it from the shell's first page would pull all of
// them into the page's first load, however lazily their routes are mounted.
export * from './lib/bridge/host-bridge.service';
export * from './lib/bridge/text-base64';
export * from './lib/bridge/draft-writer';
export * as HostApp from './lib/bridge/host/App';
export * from './lib/root/session-vars';
export * from './lib/root/root.service';
export * from './lib/root/orvane-shared.service';
export * from './lib/root/orvane-live.service';
export * from './lib/root/dynamic-translate-loader';
export * from './lib/root/orvane-shared-root.module';
export { E_VERIFICATION_RECEIVER, type EVerificationReceiver } from './lib/portal/portal-filing.service';
export { MapService } from './lib/engine/services/map.service';
export type { FieldTable, JTreeNode } from './lib/engine/types';
export {
  IMPORT_TOO_DEEP,
  IMPORT_WRONG_SHAPE,
  MAX_RETURN_DEPTH,
  textNestsDeeperThan,
  wrongShapeOf,
} from './lib/engine/import-export';
export { importFit, type FitKind, type FitProblem } from './lib/engine/import-fit';
