import { NgModule } from '@angular/core';
import { CommonModule } from '@angular/common';
import { OrvaneSharedModule } from 'orvane-shared';

// Mounts the engine's pages under the shell's route.
@NgModule({ imports: [CommonModule, OrvaneSharedModule] })
export class ORVANESharedLibWrapperModule {}
