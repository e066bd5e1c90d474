import { NgModule } from '@angular/core';
import { CommonModule } from '@angular/common';
import { OrvaneVerifyModule } from 'orvane-verify';

// Loads the e-verification library the first time its route is entered.
@NgModule({ imports: [CommonModule, OrvaneVerifyModule] })
export class EverificationWrapperModule {}
