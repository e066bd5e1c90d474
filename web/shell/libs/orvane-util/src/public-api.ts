// The user-state service lives with the engine, which every layer may use;
// the shell's library keeps its module and names it for the shell's pages.
export { OrvaneUtilService } from '../../../../shared/src/lib/root/util.service';
export * from './lib/orvane-util.module';
